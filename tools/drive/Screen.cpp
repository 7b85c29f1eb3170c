/*
 * Resolves the targets of the journey language to objects on the stage and works out whether a
 * finger can reach them. findAll splits a target into steps, turns each into a matcher and
 * searches below the objects that the step before found, beginning at the stage. reachablePoint
 * then tries points on a match and asks the stage what a touch there would hit, while
 * scrollTowards deals with matches that an ancestor clips away. findWayOut combines these with the
 * back key and taps to tell whether a player is stuck. Nothing is cached: each call reads the
 * stage as it is at that moment.
 */
#include "drive/Screen.h"

#include "client/lang/TextManager.h"
#include "client/main/Root.h"
#include "client/main/SceneSwitcher.h"
#include "client/stage/Canvas.h"
#include "drive/Journey.h"
#include "drive/Script.h"
#include "platform/controls/Button.h"
#include "platform/controls/Control.h"
#include "platform/core/Numbers.h"
#include "platform/core/Text.h"
#include "platform/core/TypeName.h"
#include "platform/display/Image.h"
#include "platform/display/ImageButton.h"
#include "platform/display/Stage.h"
#include "platform/display/text/TextField.h"

#include <algorithm>
#include <set>

namespace brannoc::drive {
namespace {

using Matcher = std::function<bool(const DisplayObject&)>;

bool isDrawn(const DisplayObject& object) {
    return object.isVisible() && !object.isMask();
}

// Visits direct children only; callers recurse by themselves. A hidden child is skipped with all
// that lies below it, while the object passed in is not tested.
template <class Visit>
void forEachShownNode(const DisplayObject& object, const Visit& visit) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& node : sprite->nodes()) {
            if (isDrawn(*node)) {
                visit(*node);
            }
        }
    }
}

std::string textOf(const DisplayObject& object) {
    const auto* field = dynamic_cast<const TextField*>(&object);
    return field ? field->text() : "";
}

/// As a player reads it: the marks that isolate a name or a number within a sentence are not seen.
std::string asRead(std::string_view text) {
    std::string read;
    for (const char32_t character : decodeUtf8(text)) {
        // These four code points are Unicode's directional isolates, which would keep a shown text
        // from equalling the one looked for.
        if (character < 0x2066 || character > 0x2069)
            appendUtf8(read, character);
    }
    return read;
}

std::string textureOf(const DisplayObject& object) {
    const auto* image = dynamic_cast<const Image*>(&object);
    return image && image->texture() ? image->texture().name() : "";
}

/// The text with each placeholder turned into "*".
std::string patternOf(std::string text) {
    for (const char* placeholder : {"###", "$$$", "%%%", "@@@"}) {
        text = replaceAll(text, placeholder, "*");
    }
    // Each pass replaces one pair of braces, so "{0} of {1}" ends as "* of *". The test for "}"
    // stops the loop on a text with none, where the failed search gives npos, which would pass for
    // a later position.
    for (std::size_t open = text.find('{'); open < text.find('}', open) && contains(text, "}"); open = text.find('{')) {
        text.replace(open, text.find('}', open) - open + 1, "*");
    }
    return text;
}

/// "*" stands for any run of characters.
bool fits(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        return text == pattern;
    }
    if (!text.starts_with(pattern.substr(0, star))) {
        return false;
    }
    for (std::size_t rest = star; rest <= text.size(); ++rest) {
        if (fits(text.substr(rest), pattern.substr(star + 1))) {
            return true;
        }
    }
    return false;
}

// The first character picks the kind of match: "@" for a text by its key, a quote for a literal
// text, "~" for a texture's name, and otherwise an object's name or class.
Matcher matcherFor(const std::string& fullStep) {
    // "*@key": the key's text after anything, as a label's value after its name.
    const bool after = fullStep.starts_with("*@");
    const std::string step = after ? fullStep.substr(1) : fullStep;
    if (step.starts_with('@') || step.starts_with('"')) {
        // A star after the key lets anything follow the text: "@key*" has five characters, of
        // which the middle three are the key.
        const bool open = step.ends_with('*');
        const std::string key = step.substr(1, step.size() - (open ? 2 : 1));
        // A counted text matches in any of its forms.
        std::vector<std::string> patterns;
        for (const std::string& form :
             step.starts_with('"') ? std::vector{unquoted(step)} : split(TextManager::getString(key), "~")) {
            // Both sides are put in upper case, so case does not matter for texts. A text "###
            // gem~### gems" gives the patterns "* GEM" and "* GEMS". Placeholders are replaced
            // only in texts found by key; in a quoted one "###" is literal, though "*" still
            // stands for any run.
            patterns.push_back(
                toUpper(step.starts_with('"') ? form : concat(after ? "*" : "", patternOf(form), open ? "*" : "")));
        }
        // The patterns are captured by value because the matcher outlives this call. An empty text
        // is refused first, or a pattern of just "*" would match objects that show no text at all.
        return [patterns](const DisplayObject& object) {
            const std::string text = asRead(textOf(object));
            return !text.empty() && std::ranges::any_of(patterns, [&](const std::string& pattern) {
                return fits(toUpper(text), pattern);
            });
        };
    }
    if (step.starts_with('~')) {
        return [name = step.substr(1)](const DisplayObject& object) { return fits(textureOf(object), name); };
    }
    // Here case counts. A name may fit a pattern, but a class must be given in full, and a
    // nameless object can be found only by its class.
    return [step](const DisplayObject& object) {
        return (!object.name().empty() && fits(object.name(), step)) || typeName(typeid(object)) == step;
    };
}

// Adds a node before its descendants, which gives the drawing order that findAll promises. The
// root itself is not tested, so a step finds only what lies below the match of the step before.
void collect(const DisplayObject& root, const Matcher& matches, std::vector<DisplayObject*>& found) {
    forEachShownNode(root, [&](DisplayObject& node) {
        // Scopes can lie within one another, and a node below both would be found twice and upset
        // the counting of "#" ordinals.
        if (matches(node) && std::find(found.begin(), found.end(), &node) == found.end()) {
            found.push_back(&node);
        }
        // The search goes on below a match too, so matches within matches are found.
        collect(node, matches, found);
    });
}

/// Splits a target at the slashes outside quotes.
std::vector<std::string> stepsOf(const std::string& target) {
    std::vector<std::string> steps(1);
    bool inQuotes = false;
    for (const char letter : target) {
        // The quotes stay in the step, since matcherFor knows a literal text by them: List/"a/b"
        // gives the steps List and "a/b".
        inQuotes ^= letter == '"';
        if (letter == '/' && !inQuotes) {
            steps.emplace_back();
        } else {
            steps.back() += letter;
        }
    }
    return steps;
}

std::optional<Point> canvasPoint(const std::string& target) {
    const auto numbers = split(target, ",");
    if (numbers.size() != 2 || !parseInteger(numbers[0]) || !parseInteger(numbers[1])) {
        return std::nullopt;
    }
    // Moves from the design canvas to the stage: with the visible canvas starting at x -40, a
    // target x of 100 becomes 140. describe does the reverse, so the corners that it prints are in
    // the units of such a target.
    return Point(parseNumber(numbers[0]), parseNumber(numbers[1])) - visibleCanvas().topLeft();
}

/// Labels and icons let touches through to the widget that they are part of, or that they are drawn on.
bool landsOn(const DisplayObject& object, Point point) {
    // Gives the object that a touch at this point would reach; the bare stage counts as nothing.
    const DisplayObject* const hit = stage().pick(point);
    if (!hit || hit == &stage()) {
        return false;
    }
    if (dynamic_cast<const Sprite*>(&object) && object.isTouchable()) {
        return object.contains(hit);
    }
    // Only a near ancestor counts, or a label under a modal overlay or in a frozen scene would seem reachable.
    constexpr int MAX_LEVELS = 4;
    const DisplayObject* widget = &object;
    // Climbs to the nearest object that can be touched, at most four parents up.
    for (int level = 0; level < MAX_LEVELS && widget->parent() && !widget->canBeTouched(); ++level) {
        widget = widget->parent();
    }
    // Either the touch falls through to an ancestor of the object, or it lands elsewhere in the
    // same widget, as on an icon beside the label. The stage is ruled out as a widget because it
    // contains everything.
    return hit->contains(&object) || (widget != &stage() && widget->contains(hit));
}

// The nearest ancestor whose clip rectangle leaves out the object's center, or null. Only the
// center counts, so an object cut at its edge is still in view. The rectangle is in the ancestor's
// own coordinates, hence the conversion.
const DisplayObject* clipperOf(const DisplayObject& object) {
    const Point center = object.stageBounds().center();
    for (const DisplayObject* above = object.parent(); above; above = above->parent()) {
        if (above->clipRect() && !above->clipRect()->contains(above->globalToLocal(center))) {
            return above;
        }
    }
    return nullptr;
}

std::string describe(const DisplayObject& object) {
    const Rect box = object.stageBounds().translated(visibleCanvas().topLeft());
    const std::string text = textOf(object);
    return concat(typeName(typeid(object)), object.name().empty() ? "" : " ", object.name(),
                  textureOf(object).empty() ? "" : " ~", textureOf(object),
                  text.empty() ? "" : concat(" \"", replaceAll(text, "\n", "\\n"), "\""), " ", roundToInt(box.x), ",",
                  roundToInt(box.y), " ", roundToInt(box.width), "x", roundToInt(box.height));
}

void describeInto(std::string& out, const DisplayObject& object, int depth) {
    // Objects of these classes get a line only when they have a name or a text.
    static const std::set<std::string_view> PLAIN{"Sprite",    "Image",   "Quad",        "Mesh", "Shape",
                                                  "TextField", "TextBox", "LayoutGroup", "Label"};
    const bool worthALine =
        !object.name().empty() || !textOf(object).empty() || !PLAIN.contains(typeName(typeid(object)));
    if (worthALine) {
        out += concat(std::string(static_cast<std::size_t>(depth), ' '), describe(object), "\n");
    }
    // The depth grows only below an object that got a line, so children of a skipped wrapper take
    // the wrapper's place in the indentation.
    forEachShownNode(object, [&](const DisplayObject& node) { describeInto(out, node, depth + worthALine); });
}

// Anything that is neither a Control nor an ImageButton counts as enabled.
bool isEnabled(const DisplayObject& object) {
    if (const auto* control = dynamic_cast<const Control*>(&object)) {
        return control->isEnabled();
    }
    const auto* button = dynamic_cast<const ImageButton*>(&object);
    return !button || button->isEnabled();
}

/// Those in a control's chrome too, such as an alert's.
void collectButtons(DisplayObject& object, std::vector<DisplayObject*>& buttons) {
    if (dynamic_cast<Button*>(&object) || dynamic_cast<ImageButton*>(&object)) {
        buttons.push_back(&object);
    }
    forEachShownNode(object, [&](DisplayObject& node) { collectButtons(node, buttons); });
}

}  // namespace

std::vector<DisplayObject*> findAll(const std::string& target) {
    std::vector<DisplayObject*> found{&stage()};
    for (std::string step : stepsOf(target)) {
        std::optional<int> ordinal;
        // An ordinal follows the last "#". A step that ends in a quote has none, so that a "#"
        // within a literal text stays part of it.
        if (const std::size_t mark = step.rfind('#'); mark != std::string::npos && !step.ends_with('"')) {
            ordinal = toNumber(step.substr(mark + 1));
            step.erase(mark);
        }
        const Matcher matches = matcherFor(step);
        // Takes the old matches out and leaves the list empty for the new ones. If a step finds
        // nothing, the later ones have no scope and the result is empty.
        for (const DisplayObject* scope : std::exchange(found, {})) {
            collect(*scope, matches, found);
        }
        if (ordinal) {
            // Counts from 1, or from the end when negative, over the matches of all scopes
            // together: of five, #2 is index 1 and #-1 is index 4. Zero, or a number too far below
            // it, turns into a huge unsigned index and so gives no match, like one past the end.
            const auto index = static_cast<std::size_t>(*ordinal < 0 ? std::ssize(found) + *ordinal : *ordinal - 1);
            found = index < found.size() ? std::vector{found[index]} : std::vector<DisplayObject*>();
        }
    }
    return found;
}

std::optional<Point> reachablePoint(DisplayObject& object) {
    // Only the part within the stage is tried, so an object that sticks out at the edge can still
    // be touched.
    const Rect box = object.stageBounds().intersection(stage().localBounds());
    if (box.isEmpty() || clipperOf(object)) {
        return std::nullopt;
    }
    // The center comes first, then points a quarter in from the sides, for objects that something
    // covers in part. A box of 100 by 40 at the origin is tried at (50, 20), (25, 20), (75, 20)
    // and then in the rows at 10 and 30.
    for (const double down : {0.5, 0.25, 0.75}) {
        for (const double across : {0.5, 0.25, 0.75}) {
            if (const Point point(box.x + box.width * across, box.y + box.height * down); landsOn(object, point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<Point> reachablePoint(const std::string& target) {
    // A point given as numbers is returned as it is, without a look at what lies there.
    if (const auto point = canvasPoint(target)) {
        return point;
    }
    for (DisplayObject* object : findAll(target)) {
        if (const auto point = reachablePoint(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

std::string explainUnreachable(const std::string& target) {
    const auto found = findAll(target);
    if (found.empty()) {
        return concat(target, " is not on screen");
    }
    std::string cover;
    // Names what was hit and then its ancestors, from the inside out. Only the first match is
    // explained.
    for (auto* hit = stage().pick(found[0]->stageBounds().center()); hit; hit = hit->parent()) {
        cover += concat(cover.empty() ? "" : " in ", typeName(typeid(*hit)));
    }
    return concat(describe(*found[0]), " cannot be touched: a finger there lands on ",
                  cover.empty() ? "nothing" : cover);
}

bool scrollTowards(const std::string& target) {
    for (const DisplayObject* object : findAll(target)) {
        if (const DisplayObject* clipper = clipperOf(*object)) {
            // Brings the clip rectangle into stage units, to compare it with the object's
            // stageBounds.
            const Rect view = clipper->transformTo(nullptr).apply(*clipper->clipRect());
            const Point center = object->stageBounds().center();
            // The direction to scroll along one axis: in a view from 0 to 200, a center at -10
            // gives -1, at 100 gives 0, and at 200 or beyond gives 1.
            const auto side = [](double at, double low, double high) {
                return at < low ? -1.0 : at >= high ? 1.0 : 0.0;
            };
            stage().touches().wheel(view.center(),
                                    {side(center.x, view.x, view.right()), side(center.y, view.y, view.bottom())});
            // Tells that the wheel was turned, not that the target came into view; the caller has
            // to look again.
            return true;
        }
    }
    return false;
}

std::string describeTree(const DisplayObject& root) {
    std::string out;
    describeInto(out, root, 0);
    return out;
}

std::vector<DisplayObject*> shownButtons() {
    std::vector<DisplayObject*> buttons;
    collectButtons(stage(), buttons);
    return buttons;
}

bool hasButtonToTouch() {
    return std::ranges::any_of(shownButtons(), [](DisplayObject* button) {
        return isEnabled(*button) && reachablePoint(*button).has_value();
    });
}

// Tries the gentlest means first: waiting, then the back key with up to 5 seconds, then as many as
// 20 taps with half a second after each. It changes the game as it goes, so a journey may be on
// another screen afterwards.
std::string findWayOut(Journey& journey, double patienceMs) {
    constexpr double BACK_KEY_WAIT_MS = 5'000;
    // A screen that waits for a tap anywhere, such as a chest that opens, has no button until it is tapped.
    constexpr int TAPS = 20;
    constexpr double BETWEEN_TAPS_MS = 500;
    Game& game = journey.game();
    // A game that has ended counts as a way out, and is tested first so that its buttons are not
    // looked for.
    const auto wayOut = [&] { return !game.isRunning() || hasButtonToTouch(); };
    if (game.waitFor(patienceMs, wayOut)) {
        return "";
    }
    loop().runProtected([] { stage().keyboard().press({Key::Back}); });
    if (game.waitFor(BACK_KEY_WAIT_MS, wayOut)) {
        return "";
    }
    for (int tap = 0; tap < TAPS; ++tap) {
        journey.tap(stage().localBounds().center());
        if (game.waitFor(BETWEEN_TAPS_MS, wayOut)) {
            return "";
        }
    }
    Root* const root = Root::instance();
    return concat("no way out of ", root ? root->scenes().currentSceneName() : "a game without scenes", ":\n",
                  describeTree(stage()));
}

}  // namespace brannoc::drive
