#pragma once

#include "game/view/targetRequest/IDisplayTargetRequest.h"
#include "game/view/targetRequest/IDisplayTargetsList.h"

namespace game {

// A request built from its parameters and a result list, which a requester may seed.
class DisplayTargetRequest : public IDisplayTargetRequest {
public:
    explicit DisplayTargetRequest(Params params, Results results = {})
        : _params(std::move(params)), _results(std::move(results)) {}

    const Params& requestParams() const override { return _params; }
    const Results& requestResults() const override { return _results; }
    void appendList(const IDisplayTargetsList& list) override {
        auto found = list.list();
        _results.insert(_results.end(), found.begin(), found.end());
    }

private:
    Params _params;
    Results _results;
};

}  // namespace game
