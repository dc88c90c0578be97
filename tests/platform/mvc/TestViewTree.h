/*
 * An in-memory tree of views under a single stage, with signals for views that come onto the stage
 * or leave it. addChild and removeChild change the links and then report synchronously, once for
 * each view of the subtree. Changes below a parent that is not on stage are made silently and show
 * up when that parent is added.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/mvc/IViewTree.h"

namespace testsupport {

// A small display list for the mediator map and the context's stage synchronisation.
class TestView : public platform::mvc::IView {
public:
    std::vector<std::shared_ptr<TestView>> children;
    // Does not own the parent. Ownership runs downwards through children, so a shared pointer here
    // would form a cycle.
    TestView* parent = nullptr;
};

class TestViewTree final : public platform::mvc::IViewTree {
public:
    std::shared_ptr<TestView> stage = std::make_shared<TestView>();

    void addChild(const std::shared_ptr<TestView>& parent, const std::shared_ptr<TestView>& child) {
        parent->children.push_back(child);
        child->parent = parent.get();
        // Reported after linking, so listeners that ask isOnStage already get true.
        if (isOnStage(*child)) report(_added, child);
    }
    void removeChild(const std::shared_ptr<TestView>& parent, const std::shared_ptr<TestView>& child) {
        const std::shared_ptr<TestView> keep = child;
        // Has to be asked before unlinking: afterwards the parent chain no longer leads to the
        // stage.
        const bool wasOnStage = isOnStage(*child);
        std::erase(parent->children, child);
        child->parent = nullptr;
        if (wasOnStage) report(_removed, child);
    }

    ViewSignal& addedToStage() override { return _added; }
    ViewSignal& removedFromStage() override { return _removed; }
    void forEachOnStage(const Visitor& visit) const override { walk(stage, visit); }
    bool isOnStage(const platform::mvc::IView& view) const override {
        // A view that is no TestView casts to null, so the loop is skipped and the answer is
        // false.
        for (auto* v = dynamic_cast<const TestView*>(&view); v; v = v->parent)
            if (v == stage.get()) return true;
        return false;
    }

private:
    static void walk(const std::shared_ptr<TestView>& view, const Visitor& visit) {
        visit(view);
        // Walks over a copy because a visitor may add or remove children, which would invalidate
        // the iteration. A child removed meanwhile is still visited.
        const auto children = view->children;
        for (const auto& child : children) walk(child, visit);
    }
    // A subtree is reported view by view, parents first.
    static void report(ViewSignal& signal, const std::shared_ptr<TestView>& view) {
        walk(view, [&signal](const std::shared_ptr<platform::mvc::IView>& v) { signal.dispatch(v); });
    }

    ViewSignal _added;
    ViewSignal _removed;
};

}  // namespace testsupport
