// Drives the whole application with seeded random input, and holds it against an independent model.
// INKWELL_TEST_EVENTS sets how many events each screen size gets.

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <random>

#include "App.h"
#include "PadModel.h"

using namespace platform;

namespace {

/// What the routing and the shell should make of fingers and the mouse.
class AppModel {
public:
    // The id under which the shell keeps the mouse's stroke. The fingers made up by anyId never
    // have it.
    static constexpr int MOUSE = 1024;

    AppModel(int width, int height, bool touchScreen)
        : pad(width, MenuPlaces(width, height).top, width < 400 ? 0.66 : 1,
              seededRandom(App::COLOR_SEED)),
          _menu(width, height),
          _width(width),
          _touchScreen(touchScreen) {}

    // Remembers the place even if nothing is painted, because release needs it to tell a click. A
    // finger whose id is already down first ends the strokes of all fingers.
    void press(int id, Point at) {
        _pressed[id] = placeOf(at);
        if (_pressed[id] != PAINT_AREA || !paints(id)) return;
        if (id != MOUSE) {
            if (std::ranges::count(_fingers, id) > 0) endFingers();
            // The mouse is left out of this list, so endFingers cannot end its stroke.
            _fingers.push_back(id);
        }
        pad.down(std::to_string(id), at.x, at.y);
    }

    void move(int id, Point at) {
        if (placeOf(at) == PAINT_AREA) pad.move(std::to_string(id), at.x, at.y);
    }

    void release(int id, Point at) {
        // Takes the press out, so a second release finds none. Without a press the place under the
        // release decides: over the paint area the pad still gets its up, while over a button
        // nothing is clicked.
        const auto press = _pressed.extract(id);
        if ((press ? press.mapped() : placeOf(at)) == PAINT_AREA) {
            std::erase(_fingers, id);
            // A press on the paint area ends here wherever it is released, even over a button.
            pad.up(std::to_string(id));
        } else if (press && press.mapped() != ELSEWHERE && press.mapped() == placeOf(at)) {
            click(static_cast<Button>(press.mapped()));
        }
    }

    PadModel pad;

private:
    // Negative, to stay clear of the button numbers 0 to 5 that placeOf returns.
    static constexpr int PAINT_AREA = -1;
    static constexpr int ELSEWHERE = -2;

    // Fingers paint on a touch screen and the mouse on any other device, never both on one.
    bool paints(int id) const { return (id != MOUSE) == _touchScreen; }

    /// A button's number, or one of the two above.
    int placeOf(Point at) const {
        // Comparisons with NaN are false, so a point with a NaN fails here and below and ends up
        // ELSEWHERE.
        if (at.x >= 0 && at.x < _width && at.y >= 0 && at.y < _menu.top) return PAINT_AREA;
        const double x = (at.x - _menu.left) / _menu.scale;
        const double y = (at.y - _menu.top) / _menu.scale;
        // Counts in the bar's own units, where six buttons of 50 make 300: x = 125 gives button 2.
        return x >= 0 && x < 300 && y >= 0 && y < 50 ? static_cast<int>(x / 50) : ELSEWHERE;
    }

    void endFingers() {
        // From the newest to the oldest, so the stroke begun first is ended last and is the one
        // that undo takes back.
        for (; !_fingers.empty(); _fingers.pop_back()) pad.up(std::to_string(_fingers.back()));
    }

    void click(Button button) {
        if (button == UNDO || button == CLEAR) {
            endFingers();
            button == UNDO ? pad.undo() : pad.clear();
        } else {
            pad.style =
                std::array{"SMALL_BRUSH", "LARGE_BRUSH", "PEN_BRUSH", "ERASER_BRUSH"}[button - 1];
        }
    }

    MenuPlaces _menu;
    int _width;
    bool _touchScreen;
    // Where each id went down, kept until its release.
    std::map<int, int> _pressed;
    // The fingers with a stroke on the pad, in the order of their presses.
    std::vector<int> _fingers;
};

struct Device {
    int width;
    int height;
    bool touchScreen;
};

class RandomUse : public testing::TestWithParam<Device> {
protected:
    // Of 100 actions about 18 are presses, 62 moves, 12 releases, 4 button clicks and 4 jumps in
    // time. Each goes to the application and to the model alike.
    void act() {
        const int id = anyId();
        const int action = roll(100);
        if (action < 18) {
            press(id, _last[id] = anywhere());
        } else if (action < 80) {
            // Up to 15 pixels from the last place in each direction, so that strokes hang
            // together. After an infinite or NaN coordinate the nearby points stay odd too, until
            // a new place is rolled.
            const Point near{_last[id].x + roll(31) - 15, _last[id].y + roll(31) - 15};
            move(id, _last[id] = roll(15) == 0 ? anywhere() : near);
        } else if (action < 92) {
            release(id, roll(3) == 0 ? anywhere() : _last[id]);
        } else if (action < 96) {
            // Clear is made rare, so that the picture has time to fill.
            const Point button = _app.menu.on(roll(12) == 0 ? CLEAR : static_cast<Button>(roll(5)));
            press(id, button);
            release(id, button);
        } else {
            const int time = std::array{1, 30, 250, 500, 999, 1000, 86'400'000}[roll(7)];
            // Both clocks must move by the same amount, or strokes would time out in one and not
            // in the other.
            _app.runtime.jump(std::chrono::milliseconds(time));
            _model.pad.wait(time);
        }
    }

    void checkStrokes() const {
        ASSERT_EQ(_app.pad.open(), idsOf(_model.pad.open));
        ASSERT_EQ(_app.pad.live(), idsOf(_model.pad.live));
    }

    void checkPicture() {
        const Picture& shown = _app.screen.shown();
        // Two separate checks: this one finds areas that were not repainted, the one below finds a
        // wrong painting.
        ASSERT_TRUE(shown.equals(_app.screen.renderedAfresh()));
        // The model draws no marker. It sticks out 2.25 units above the bar, which is 3.4 pixels
        // at the larger scale, so the lowest four rows are left out.
        const PixelRect aboveTheMarker{0, 0, GetParam().width, _app.menu.top - 4};
        ASSERT_TRUE(shown.equals(_model.pad.picture(), aboveTheMarker));
    }

    int roll(int sides) { return static_cast<int>(_dice() % sides); }
    const PadModel& model() const { return _model.pad; }

private:
    static std::vector<std::string> idsOf(const std::vector<PadModel::Stroke>& strokes) {
        std::vector<std::string> ids;
        ids.reserve(strokes.size());
        for (const auto& stroke : strokes) ids.push_back(stroke.id);
        return ids;
    }

    int anyId() {
        // A touch device also gets some mouse input, which must paint nothing there.
        if (!GetParam().touchScreen || roll(20) == 0) return AppModel::MOUSE;
        // Mostly -1 to 10, few enough for ids to be repeated while they are down, and now and then
        // the ends of the int range.
        return roll(50) == 0 ? std::array{INT_MIN, INT_MAX}[roll(2)] : roll(12) - 1;
    }

    double coordinate(int edge, int end) {
        // Quarter steps from 0 to just below end. One time in eight an odd value is taken instead:
        // at or next to the edge, far outside, or not a usable number at all.
        if (roll(8) > 0) return roll(end * 4) / 4.0;
        const double odd[] = {0,          0.5,    -0.5,   -40,      edge - 0.5, 1.0 * edge,
                              end + 40.0, 0x1p31, -1e300, INFINITY, NAN};
        return odd[roll(std::ssize(odd))];
    }

    Point anywhere() {
        // The height reaches 20 pixels into the menu, so strokes cross its border and some presses
        // land on buttons.
        return {coordinate(GetParam().width, GetParam().width),
                coordinate(_app.menu.top, _app.menu.top + 20)};
    }

    void press(int id, Point at) {
        // Unlike a finger's end, a mouse's release is never lost.
        if (id == AppModel::MOUSE) release(id, {-1, -1});
        id == AppModel::MOUSE ? _app.input.mouseDown(at) : _app.input.touchBegin(id, at);
        _model.press(id, at);
    }

    void move(int id, Point at) {
        id == AppModel::MOUSE ? _app.input.mouseMove(at) : _app.input.touchMove(id, at);
        _model.move(id, at);
    }

    void release(int id, Point at) {
        id == AppModel::MOUSE ? _app.input.mouseUp(at) : _app.input.touchEnd(id, at);
        _model.release(id, at);
    }

    App _app{{1.0 * GetParam().width, 1.0 * GetParam().height, GetParam().touchScreen ? 10 : 0}};
    AppModel _model{GetParam().width, GetParam().height, GetParam().touchScreen};
    // A fixed seed for each width, so a failure comes back at the same event in the next run.
    std::mt19937 _dice{static_cast<unsigned>(GetParam().width)};
    std::map<int, Point> _last;
};

// GoogleTest finds this by the type of its argument and also names the tests with it, as in
// 321x260Touch. Such names may contain only letters, digits and underscores.
void PrintTo(const Device& device, std::ostream* out) {  // NOLINT(readability-identifier-naming)
    *out << device.width << 'x' << device.height << (device.touchScreen ? "Touch" : "Mouse");
}

}  // namespace

TEST_P(RandomUse, LeavesTheStrokesAndThePictureThatTheModelHas) {
    const char* wanted = std::getenv("INKWELL_TEST_EVENTS");
    const long events = wanted ? std::stol(wanted) : 5000;
    for (long event = 0; event < events; ++event) {
        SCOPED_TRACE(event);
        act();
        // A failed ASSERT leaves only the helper it stands in; this wrapper ends the test as well,
        // at the first event where the two differ.
        ASSERT_NO_FATAL_FAILURE(checkStrokes());
        if (roll(25) == 0) {
            ASSERT_NO_FATAL_FAILURE(checkPicture());
        }
    }
    // Guards against a run that passes because little happened: 5000 events must flatten more than
    // 100 strokes and time out more than 10.
    EXPECT_GT(model().flattenedEver, events / 50);
    EXPECT_GT(model().timedOutEver, events / 500);
}

// The widths lie on both sides of 400, where the layout changes its scale, and the last device is
// the one painted on with the mouse.
INSTANTIATE_TEST_SUITE_P(Devices, RandomUse,
                         testing::Values(Device{321, 260, true}, Device{430, 300, true},
                                         Device{470, 270, false}),
                         testing::PrintToStringParamName());
