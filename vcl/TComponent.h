#pragma once

#include <functional>
#include <string>
#include <vector>

// The root of every object that the library hands to event handlers.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

// What a control calls when something happens to it (OnClick): a window's
// handler, bound from its design.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component belongs to its owner, which destroys it, last created first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    // While a design is being read into the component, from BeginLoading
    // until Loaded: what depends on several properties waits for all of them.
    bool Loading() const { return loading_; }
    void BeginLoading() { loading_ = true; }
    virtual void Loaded() { loading_ = false; }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(index); }

protected:
    // Destroys what the component owns; a subclass whose destructor must
    // outlive its components calls it first.
    void DestroyComponents();

private:
    TComponent* owner_;
    std::string name_;
    bool loading_ = false;
    std::vector<TComponent*> components_;
};
