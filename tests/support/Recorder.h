#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

/// A listener that notes the type and target of each event it hears, and then does as it is told.
class Recorder : public platform::Watchable {
public:
    Recorder(platform::EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const auto type : types) source.addEventListener(type, this, &Recorder::onEvent);
    }

    std::vector<std::string> heard;
    const platform::EventDispatcher* lastTarget = nullptr;
    std::function<void()> reaction;

private:
    void onEvent(const platform::Event& event) {
        heard.emplace_back(event.type());
        lastTarget = event.target();
        if (reaction) reaction();
    }
};
