#include "controls/startup.h"

#include "engine/startup.h"

void Ex_Startup() {
    Ex_InitEngine();
}
