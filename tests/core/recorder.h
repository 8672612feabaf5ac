/*
 * Recorder entries carry the id given by the test, as in "t:destroy", while RecordingSystem writes
 * fixed names under "sys:". Both hold the journal by reference only, so it must outlive the engine
 * that runs them, including its teardown, when onDestroy may still write.
 */
#pragma once
// Test helpers: a component and a system that write every callback they get
// into one shared journal, so tests can check the order of a frame.

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"

#include <string>
#include <vector>

namespace coretest {

using Journal = std::vector<std::string>;

class Recorder : public platform::Component {
public:
    Recorder(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void fixedUpdate() override { note("fixed"); }
    void onDestroy() override { note("destroy"); }

    // Public, so a test can add entries of its own under the same id.
    void note(const std::string& what) { journal_.push_back(id_ + ":" + what); }

private:
    Journal& journal_;
    std::string id_;
};

class RecordingSystem : public platform::EngineSystem {
public:
    explicit RecordingSystem(Journal& journal) : journal_(journal) {}
    void fixedStep(float) override { journal_.push_back("sys:physics"); }
    void inputSampled() override { journal_.push_back("sys:input"); }
    void lateFrame() override { journal_.push_back("sys:late"); }
    void render() override { journal_.push_back("sys:render"); }

private:
    Journal& journal_;
};

// Matches whole entries, id included: "t:update" does not count "r:update". An entry that is
// absent gives 0.
inline std::size_t countOf(const Journal& journal, const std::string& entry) {
    std::size_t n = 0;
    for (const auto& e : journal) n += e == entry ? 1 : 0;
    return n;
}

}  // namespace coretest
