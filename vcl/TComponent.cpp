/*
 * Keeps each owner's list in step with the lives of its components.
 */
#include "TComponent.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner)
{
    if (owner_)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) {
        auto& siblings = owner_->components_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
}

void TComponent::DestroyComponents()
{
    // Each component's destructor erases its own entry, which ends this loop.
    while (!components_.empty())
        delete components_.back();
}
