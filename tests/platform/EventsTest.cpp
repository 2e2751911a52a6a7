/*
 * Tests event delivery, the timer and the seeding of random numbers. The bubbling tests send
 * events up a chain of three sprites while listeners move or destroy parts of it, and recorders at
 * the ends of the chain tell who heard what. The timer test moves a fake clock by hand, so its
 * times are exact.
 */
#include <gmock/gmock.h>

#include <memory>

#include "FakeRuntime.h"
#include "Recorder.h"
#include "platform/device/Timer.h"
#include "platform/display/Sprite.h"

using namespace platform;
using namespace std::chrono_literals;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct Bubbling : testing::Test {
    Bubbling() {
        root.addChild(parent);
        parent->addChild(child);
    }

    Sprite root;
    std::shared_ptr<Sprite> parent = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> child = std::make_shared<Sprite>();
    // The recorders come after the sprites because their initializers already use them.
    Recorder atChild{*child, {"ping"}};
    Recorder atRoot{root, {"ping"}};
};

}  // namespace

TEST_F(Bubbling, OnlyBubblingEventsClimb) {
    child->dispatchEvent(Event("ping"));
    // Bubbles, but has a type that neither recorder listens for, so the counts below stay as the
    // first event left them.
    child->dispatchEvent(Event("pong", true));
    EXPECT_THAT(atChild.heard, SizeIs(1));
    EXPECT_THAT(atRoot.heard, IsEmpty());

    child->dispatchEvent(Event("ping", true));
    EXPECT_EQ(atRoot.lastTarget, child.get());
}

TEST_F(Bubbling, KeepsItsPathWhenTheTargetIsMovedAndItsParentDestroyed) {
    Sprite elsewhere;
    const Recorder atElsewhere(elsewhere, {"ping"});
    // Runs in the middle of the dispatch. The event must keep to the path it had at the start:
    // root still hears it, and the child's new parent does not.
    atChild.reaction = [&] {
        elsewhere.addChild(child);
        root.removeChild(*parent);
        parent.reset();
    };
    child->dispatchEvent(Event("ping", true));
    EXPECT_THAT(atRoot.heard, SizeIs(1));
    EXPECT_THAT(atElsewhere.heard, IsEmpty());
}

TEST_F(Bubbling, EndsWhenTheTargetIsDestroyed) {
    atChild.reaction = [&] {
        parent->removeChild(*child);
        // With the parent's reference gone, this drops the last one the fixture holds, and the
        // target dies while its own event is under way.
        child.reset();
    };
    child->dispatchEvent(Event("ping", true));
    EXPECT_THAT(atRoot.heard, IsEmpty());
}

TEST_F(Bubbling, PassesOverAListenerThatIsGone) {
    auto doomed = std::make_unique<Recorder>(root, std::initializer_list<std::string_view>{"ping"});
    doomed->reaction = [] { ADD_FAILURE(); };
    // atRoot was registered before doomed, so it destroys doomed while that listener's turn is
    // still to come.
    atRoot.reaction = [&] { doomed.reset(); };
    root.dispatchEvent(Event("ping"));
}

TEST(Timer, TicksOnceAfterAHoldUpAndKeepsItsBeat) {
    FakeRuntime runtime;
    Timer timer(100ms);
    const Recorder ticks(timer, {TimerEvent::TIMER});
    timer.start();
    runtime.wait(50ms);
    timer.start();  // it is running, so this changes nothing
    // The clock goes from 50 to 1050 ms and passes ten beats, which may give only one tick. The
    // next is due on the old beat at 1100 ms, so there is nothing new at 1099.
    runtime.jump(1000ms);
    runtime.wait(49ms);
    EXPECT_THAT(ticks.heard, SizeIs(1));
    runtime.wait(1ms);
    EXPECT_THAT(ticks.heard, SizeIs(2));

    timer.reset();
    EXPECT_FALSE(runtime.timers().nextDue());
}

TEST(World, IsSeededDifferentlyEachTime) {
    const auto firstValues = [](const World& world) {
        // Two values each make it very unlikely that differently seeded worlds agree by chance.
        return std::array{world.random(), world.random()};
    };
    EXPECT_NE(firstValues({}), firstValues({}));
}
