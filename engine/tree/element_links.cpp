// The tree: lists of siblings, and the walks over them.
#include "engine/tree/element.h"
#include "engine/window/window.h"

Ex_Element::ListEnds Ex_Element::SiblingList() {
    if (parent) return {parent->firstChild, parent->lastChild};
    const Ex_Window::ElementListEnds topLevel = host->TopLevelList({});
    return {topLevel.first, topLevel.last};
}

void Ex_Element::Link(ZOrder position) {
    const ListEnds list = SiblingList();
    if (position == ZOrder::Bottom) {
        nextSibling = list.first;
    } else {
        prevSibling = list.last;
    }
    (prevSibling ? prevSibling->nextSibling : list.first) = this;
    (nextSibling ? nextSibling->prevSibling : list.last) = this;
}

void Ex_Element::Unlink() {
    if (!host) return;

    const ListEnds list = SiblingList();
    if (list.first == this) list.first = nextSibling;
    if (list.last == this) list.last = prevSibling;
    if (prevSibling) prevSibling->nextSibling = nextSibling;
    if (nextSibling) nextSibling->prevSibling = prevSibling;
    prevSibling = nextSibling = nullptr;
}

void Ex_Element::SetParent(Ex_Element* newParent) {
    if (!host || newParent == parent) return;
    for (const Ex_Element* above = newParent; above; above = above->parent) {
        if (above == this || above->host != host) return;
    }

    Unlink();
    parent = newParent;
    Link(ZOrder::Top);
    Invalidate();
}

void Ex_Element::SetZOrder(ZOrder position, bool redraw) {
    if (!host) return;

    Unlink();
    Link(position);
    if (redraw) Invalidate();
}

void Ex_Element::Ex_ShiftDescendants(int dx, int dy) {
    for (Ex_Element* child = firstChild; child; child = child->nextSibling) {
        child->rect = Ex_AdjustRect(child->rect, dx, dy);
        child->Ex_ShiftDescendants(dx, dy);
    }
}

void Ex_Element::Ex_DestroyChildren() {
    const auto alive = Watch();
    Ex_DestroyElements(firstChild);

    // A child that was unlinked is in no list, but must not be left with a parent that is gone.
    while (alive) {
        Ex_Element* stray = host->AnyChildOf(*this);
        if (!stray) return;
        stray->Destroy();
    }
}

std::vector<Watched<Ex_Element>> SiblingsFrom(Ex_Element* first) {
    std::vector<Watched<Ex_Element>> siblings;
    for (Ex_Element* element = first; element; element = element->NextSibling()) {
        siblings.push_back(element->Watch());
    }
    return siblings;
}

void Ex_DestroyElements(Ex_Element* first) {
    for (const auto& element : SiblingsFrom(first)) {
        if (element) element->Destroy();
    }
}

Ex_Element* Ex_HitTest(Ex_Element* last, Point point) {
    for (Ex_Element* element = last; element; element = element->PrevSibling()) {
        if (!element->Visible() || element->Disabled()) continue;
        if (!Ex_PointInRect(element->Rect(), point)) continue;

        Ex_Element* child = Ex_HitTest(element->LastChild(), point);
        return child ? child : element;
    }
    return nullptr;
}
