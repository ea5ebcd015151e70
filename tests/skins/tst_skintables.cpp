/*
 * Checks the rules and values behind the skins without drawing them: which state a host's flags
 * choose, which states and groups a table has, and which picture, opacity, offset and colour a
 * part gets in a state. Expected values are written out by hand in the _data slots, while the test
 * slots ask SkinTable and Skins for the real ones. Rows that list looks share the columns skin,
 * state and looks, which verifyLooks() reads. The last tests go on to image files, comparing
 * tinted pixels with the original and looking for each named picture in three densities.
 */
#include "skins/skins.h"
#include "skins/skintable.h"
#include "skins/tintimageprovider.h"

#include <QImage>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Keeps the static plugin in the program, together with what it links in. The pictures read
// further down are addressed below the module's own resource path.
Q_IMPORT_QML_PLUGIN(MyTarselPlugin)

namespace {

// What one part draws in one state: its picture ("" for none), the opacity it
// is drawn at (through its groups and the skin) and its vertical-centre offset.
struct Look
{
    QString part;
    QString picture;
    // Already multiplied through, so a part at full opacity in a skin at 0.5 is listed as 0.5.
    qreal opacity;
    // Positive is downwards; 0 stands both for a part at the centre and for one that the table
    // does not move.
    qreal offset;
};
using Looks = QList<Look>;

// A colour a part is drawn in (fill colours carry the fill opacity as alpha).
struct Colour
{
    // A part has a row here for each kind of colour to check, with property saying which one:
    // FILL_COLOR or TEXT_COLOR.
    QString part;
    QString property;
    QColor colour;
};
using Colours = QList<Colour>;

// These lists are compared in order, not as sets. The first entry is also the state a skin has
// before its host sets one, so plain skins start as "disabled" while arrow and toggled skins start
// as "up".
const QStringList PLAIN_STATES = { "disabled", "down", "over", "up" };
const QStringList ARROW_STATES = { "up", "over", "down", "disabled" };
const QStringList TOGGLED_STATES = { "up", "over", "down", "disabled",
                                     "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected" };

const QColor WHITE(0xFF, 0xFF, 0xFF);
const QColor DARK_BLUE(0x28, 0x3C, 0x57);

// The red, green and blue stay as they are: white at alpha 0 is invisible but is not equal to
// Qt::transparent, which is black at alpha 0. The comparisons below depend on that.
QColor withAlpha(QColor colour, qreal alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// Gives null for an unknown name, after a warning that tells which one, since a failing check on
// the pointer would not say it.
SkinTable *table(const QString &name)
{
    SkinTable *found = SkinTable::find(name);
    if (!found)
        qWarning() << "no skin" << name;
    return found;
}

// Everything a state draws, part by part, for comparing two states.
QVariantMap drawn(const SkinTable *skin, const QString &state)
{
    // Keys join part and value, such as "labelDisplay/offset", so two maps are equal only if no
    // part differs in any of its five values.
    QVariantMap all;
    // The skin itself is put before its parts, so that a dimming set on the whole skin is seen
    // too.
    const QStringList parts = QStringList{ SkinTable::SKIN } + skin->parts();
    for (const QString &part : parts) {
        all.insert(part + "/picture", skin->picture(state, part));
        all.insert(part + "/opacity", skin->effectiveOpacity(state, part));
        all.insert(part + "/offset", skin->offset(state, part));
        // A white base leaves the colours untinted. Where a part has no colour of a kind, both
        // states store the same result and the entry makes no difference.
        for (const QString &property : { SkinTable::FILL_COLOR, SkinTable::TEXT_COLOR })
            all.insert(part + "/" + property, skin->drawnColor(state, part, property, Qt::white));
    }
    return all;
}

} // namespace

// QVariant needs these to carry the two list types through addColumn() and QFETCH. The macro has
// to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Looks)
Q_DECLARE_METATYPE(Colours)

// The skins' looks state by state, read from their tables without a window.
class TestSkinTables : public QObject
{
    Q_OBJECT

private slots:
    // Four tests for the choice of states come first, then the looks by family of skins, then
    // tints and picture files.
    void buttonState_data();
    void buttonState();
    void scrollBarState_data();
    void scrollBarState();
    void statesInOrder_data();
    void statesInOrder();
    void toggledStateGroups_data();
    void toggledStateGroups();

    void setpointArrowLooks_data();
    void setpointArrowLooks();
    void pictureButtonLooks_data();
    void pictureButtonLooks();
    void flatButtonLooks_data();
    void flatButtonLooks();
    void menuTileLooks_data();
    void menuTileLooks();
    void scrollBarButtonLooks_data();
    void scrollBarButtonLooks();
    void statesThatDrawAlike_data();
    void statesThatDrawAlike();

    void tintSparesTheExclusions_data();
    void tintSparesTheExclusions();
    void tintedPictures();
    void picturesExistInEveryDensity_data();
    void picturesExistInEveryDensity();

private:
    // The row's looks (columns skin, state, looks) against the skin's table.
    void verifyLooks();
};

void TestSkinTables::buttonState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("state");
    // Disabled wins over pressed and hovered, pressed over hovered.
    for (const bool checked : { false, true }) {
        // The checked flag changes only the ending. Enabled, hovered and checked, but not pressed,
        // gives "over" + "AndSelected".
        const QString suffix = checked ? "AndSelected" : "";
        for (const bool pressed : { false, true }) {
            for (const bool hovered : { false, true }) {
                // Builds the row name from the flags that are set, for example "enabled pressed
                // checked", so a failure shows its input.
                const auto name = [&](const char *enabled) {
                    return QByteArray(enabled) + (pressed ? " pressed" : "") + (hovered ? " hovered" : "")
                           + (checked ? " checked" : "");
                };
                QTest::newRow(name("disabled")) << false << pressed << hovered << checked << "disabled" + suffix;
                // The order of the conditions is the rule itself: pressed is asked first, so
                // pressed and hovered together give "down".
                const QString enabledState = pressed ? "down" : hovered ? "over" : "up";
                QTest::newRow(name("enabled")) << true << pressed << hovered << checked << enabledState + suffix;
            }
        }
    }
}

void TestSkinTables::buttonState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(bool, hovered);
    QFETCH(bool, checked);
    QFETCH(QString, state);
    QCOMPARE(Skins::buttonState(enabled, pressed, hovered, checked), state);
}

void TestSkinTables::scrollBarState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<qreal>("size");
    QTest::addColumn<QString>("state");
    // size is the share of the content that is visible, so 1.0 means that nothing can be scrolled.
    QTest::newRow("everything shown") << true << 1.0 << "inactive";
    // Having nothing to scroll wins over being disabled; only a bar that could scroll becomes
    // "disabled".
    QTest::newRow("everything shown, disabled") << false << 1.0 << "inactive";
    QTest::newRow("scrolls") << true << 0.4 << "normal";
    QTest::newRow("scrolls, disabled") << false << 0.4 << "disabled";
    // Guards against a tolerance around 1: with a thousandth hidden, the bar still counts as
    // scrollable.
    QTest::newRow("hardly anything hidden") << true << 0.999 << "normal";
}

void TestSkinTables::scrollBarState()
{
    QFETCH(bool, enabled);
    QFETCH(qreal, size);
    QFETCH(QString, state);
    QCOMPARE(Skins::scrollBarState(enabled, size), state);
    // The state function and the table are kept separately, so a state renamed in one of them
    // would leave the bar in a state without a look. This ties them together.
    QVERIFY(table("TQVVScrollBarSkin")->states().contains(state));
}

void TestSkinTables::statesInOrder_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QStringList>("states");
    // One number serves for width and height, since the skins here have the same minimum in both.
    QTest::addColumn<int>("minimum");
    for (const char *arrow : { "TQVSetpointUpButtonSkin", "TQVSetpointDownButtonSkin", "TQVSetpointUpRedButtonSkin",
                               "TQVSetpointDownBlueButtonSkin", "TQVSetpointUpSmallButtonSkin",
                               "TQVSetpointDownSmallButtonSkin" })
        QTest::newRow(arrow) << arrow << ARROW_STATES << 21;
    for (const char *button : { "TQVButtonSkin", "TQVDisclosureUpButtonSkin", "SyncButtonSkin", "ModeButtonSkin" })
        QTest::newRow(button) << button << TOGGLED_STATES << 21;
    // A minimum of 0 leaves the size to the pictures, the label or the host.
    for (const char *plain : { "WhiteBlueTextButtonSkin", "TQVMenuButtonSkin", "TQVMenuFixedButtonSkin",
                               "VScrollBarTrackSkin", "VScrollBarThumbSkin", "MediumBlackUpArrowButtonSkin",
                               "MediumBlackDownArrowButtonSkin" })
        QTest::newRow(plain) << plain << PLAIN_STATES << 0;
    QTest::newRow("TQVVScrollBarSkin") << "TQVVScrollBarSkin" << QStringList{ "inactive", "disabled", "normal" } << 0;
    // No states at all: the expected first state is then the empty string.
    QTest::newRow("TQVScrollerSkin") << "TQVScrollerSkin" << QStringList() << 0;
}

void TestSkinTables::statesInOrder()
{
    QFETCH(QString, skin);
    QFETCH(QStringList, states);
    QFETCH(int, minimum);
    SkinTable *found = table(skin);
    QVERIFY(found);
    QCOMPARE(found->states(), states);
    QCOMPARE(found->minimumWidth(), minimum);
    QCOMPARE(found->minimumHeight(), minimum);
    // A skin whose host has set no state is in the first.
    QCOMPARE(found->initialState(), states.value(0));
    // Only the skins with toggled-on states take a button's checked flag.
    QCOMPARE(found->toggles(), states == TOGGLED_STATES);
    // Every state the state function can choose for a button host is the skin's.
    if (states == TOGGLED_STATES || states == PLAIN_STATES || states == ARROW_STATES) {
        // The bits of flags stand for enabled (1), pressed (2), hovered (4) and checked (8). With
        // 11 = 1 + 2 + 8 a toggling skin gets "downAndSelected"; another skin has the checked bit
        // masked out and gets "down", which it does have.
        for (int flags = 0; flags < 16; ++flags) {
            const QString chosen = Skins::buttonState(flags & 1, flags & 2, flags & 4, found->toggles() && (flags & 8));
            QVERIFY2(states.contains(chosen), qPrintable(chosen));
        }
    }
}

void TestSkinTables::toggledStateGroups_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("groups");
    // "up" belongs to no group, so in a toggled skin it shows the values that no group overrides.
    QTest::newRow("up") << "up" << QStringList();
    QTest::newRow("over") << "over" << QStringList{ "overStates" };
    QTest::newRow("down") << "down" << QStringList{ "downStates" };
    QTest::newRow("disabled") << "disabled" << QStringList{ "disabledStates" };
    // The lists are compared in order. selectedUpStates holds the resting and the disabled
    // toggled-on state, but not the hovered and the pressed one, which have overStates and
    // downStates instead.
    QTest::newRow("upAndSelected") << "upAndSelected" << QStringList{ "selectedUpStates", "selectedStates" };
    QTest::newRow("overAndSelected") << "overAndSelected" << QStringList{ "overStates", "selectedStates" };
    QTest::newRow("downAndSelected") << "downAndSelected" << QStringList{ "downStates", "selectedStates" };
    QTest::newRow("disabledAndSelected") << "disabledAndSelected"
                                         << QStringList{ "disabledStates", "selectedUpStates", "selectedStates" };
}

void TestSkinTables::toggledStateGroups()
{
    QFETCH(QString, state);
    QFETCH(QStringList, groups);
    for (const char *skin : { "TQVButtonSkin", "TQVDisclosureUpButtonSkin", "SyncButtonSkin", "ModeButtonSkin" })
        QCOMPARE(table(skin)->stateGroups(state), groups);
    // The other skins' states belong to no group.
    QVERIFY(table("TQVMenuButtonSkin")->stateGroups("down").isEmpty());
}

// QFETCH reads the current row by column name, so it works from a helper as long as the calling
// test has these three columns. A failed check marks the test as failed but returns only from
// here; the caller's next lines still run.
void TestSkinTables::verifyLooks()
{
    QFETCH(QString, skin);
    QFETCH(QString, state);
    QFETCH(Looks, looks);
    SkinTable *found = table(skin);
    QVERIFY(found);
    // The names of the state and of the parts are checked before their values, so that a misspelt
    // one fails under its own name and not as a wrong opacity.
    QVERIFY2(found->states().contains(state), qPrintable(state));
    // Only the parts listed in the row are checked. A skin may have more of them, and a new part
    // needs its own entry to be covered.
    for (const Look &look : looks) {
        QVERIFY2(found->parts().contains(look.part), qPrintable(look.part));
        QCOMPARE(found->picture(state, look.part), look.picture);
        // QCOMPARE compares doubles with a small relative tolerance, so a product such as 0.5
        // times 0.9 may be written as 0.45.
        QCOMPARE(found->effectiveOpacity(state, look.part), look.opacity);
        QCOMPARE(found->offset(state, look.part), look.offset);
    }
}

void TestSkinTables::setpointArrowLooks_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("state");
    QTest::addColumn<Looks>("looks");
    struct Arrow
    {
        // The six skins differ only in these names: the background at rest, the background when
        // pressed and the arrow.
        const char *skin, *bkgUp, *bkgDown, *arrow;
    };
    const Arrow arrows[] = {
        { "TQVSetpointUpButtonSkin", "tqvButton5", "tqvButtonDown5", "upArrow1" },
        { "TQVSetpointDownButtonSkin", "tqvButton5", "tqvButtonDown5", "downArrow1" },
        { "TQVSetpointUpRedButtonSkin", "tqvButton6", "tqvButtonDown6", "upArrow1" },
        { "TQVSetpointDownBlueButtonSkin", "tqvButton7", "tqvButtonDown7", "downArrow1" },
        { "TQVSetpointUpSmallButtonSkin", "tqvButton2", "tqvButtonDown2", "upArrow1" },
        { "TQVSetpointDownSmallButtonSkin", "tqvButton2", "tqvButtonDown2", "downArrow1" },
    };
    for (const Arrow &a : arrows) {
        // Returns the new row by reference so that the columns can be streamed into it. The name
        // is made of skin and state, such as "TQVSetpointUpButtonSkin/down".
        const auto row = [&](const char *state) -> QTestData & { return QTest::newRow(qPrintable(QString("%1/%2").arg(a.skin, state))); };
        // Shared by "up" and "over", so hovering must change nothing.
        const Looks atRest = { { "backgroundImage", a.bkgUp, 1, 0 }, { "arrowImage", a.arrow, 1, 0 },
                               { "labelDisplay", "", 1, 0 } };
        row("up") << a.skin << "up" << atRest;
        row("over") << a.skin << "over" << atRest;
        // Pressed: the pressed background, the arrow 1 below the centre.
        row("down") << a.skin << "down"
                    << Looks{ { "backgroundImage", a.bkgDown, 1, 0 }, { "arrowImage", a.arrow, 1, 1 },
                              { "labelDisplay", "", 1, 0 } };
        // Disabled: background and arrow at 0.45, the label at 0.5.
        row("disabled") << a.skin << "disabled"
                        << Looks{ { "backgroundImage", a.bkgUp, 0.45, 0 }, { "arrowImage", a.arrow, 0.45, 0 },
                                  { "labelDisplay", "", 0.5, 0 } };
    }
}

void TestSkinTables::setpointArrowLooks()
{
    verifyLooks();
}

void TestSkinTables::pictureButtonLooks_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("state");
    QTest::addColumn<Looks>("looks");

    // The three looks of the plain button. When pressed, the label drops by 3 and the background
    // is swapped; when disabled, the background is dimmed a little more than the label, 0.45
    // against 0.5.
    const Looks rest = { { "backgroundImage", "tqvButton1", 1, 0 }, { "labelDisplay", "", 1, 0 } };
    const Looks pressed = { { "backgroundImage", "tqvButtonDown1", 1, 0 }, { "labelDisplay", "", 1, 3 } };
    const Looks disabled = { { "backgroundImage", "tqvButton1", 0.45, 0 }, { "labelDisplay", "", 0.5, 0 } };
    const QString button = "TQVButtonSkin";
    QTest::newRow("button/up") << button << "up" << rest;
    QTest::newRow("button/over") << button << "over" << rest;
    QTest::newRow("button/down") << button << "down" << pressed;
    QTest::newRow("button/disabled") << button << "disabled" << disabled;
    // Toggled on: pressed in all four, not dimmed when disabled.
    for (const char *state : { "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected" })
        QTest::newRow(qPrintable("button/" + QString(state))) << button << state << pressed;

    const QString disclosure = "TQVDisclosureUpButtonSkin";
    // In contrast to the setpoint arrows, the arrow here dims with the label to 0.5 when disabled,
    // and not with the background to 0.45.
    const Looks dRest = { { "backgroundImage", "tqvButton2", 1, 0 }, { "arrowImage", "upArrow2", 1, 0 },
                          { "labelDisplay", "", 1, 0 } };
    // Used for the toggled-on states: background and label are as when pressed, but the arrow
    // stays at offset 0. That is why "down" has a row written out by itself, with the arrow at 1.
    const Looks dPressed = { { "backgroundImage", "tqvButtonDown2", 1, 0 }, { "arrowImage", "upArrow2", 1, 0 },
                             { "labelDisplay", "", 1, 3 } };
    QTest::newRow("disclosure/up") << disclosure << "up" << dRest;
    QTest::newRow("disclosure/over") << disclosure << "over" << dRest;
    // The arrow drops in "down" only.
    QTest::newRow("disclosure/down") << disclosure << "down"
                                     << Looks{ { "backgroundImage", "tqvButtonDown2", 1, 0 },
                                               { "arrowImage", "upArrow2", 1, 1 }, { "labelDisplay", "", 1, 3 } };
    QTest::newRow("disclosure/disabled") << disclosure << "disabled"
                                         << Looks{ { "backgroundImage", "tqvButton2", 0.45, 0 },
                                                   { "arrowImage", "upArrow2", 0.5, 0 },
                                                   { "labelDisplay", "", 0.5, 0 } };
    // "disabledAndSelected" is in the list on purpose: it has the same full opacity as the other
    // three.
    for (const char *state : { "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected" })
        QTest::newRow(qPrintable("disclosure/" + QString(state))) << disclosure << state << dPressed;
}

void TestSkinTables::pictureButtonLooks()
{
    verifyLooks();
}

void TestSkinTables::flatButtonLooks_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("state");
    QTest::addColumn<Looks>("looks");
    QTest::addColumn<Colours>("colours");

    const QString sync = "SyncButtonSkin";
    // The four parts are dimmed together, so one opacity is enough. Empty pictures are listed for
    // the texts and the fill because verifyLooks() compares the picture of each part given.
    const auto syncLooks = [](const char *icon, qreal opacity) {
        return Looks{ { "iconImage", icon, opacity, 0 }, { "titleDisplay", "", opacity, 0 },
                      { "labelDisplay", "", opacity, 0 }, { "fill", "", opacity, 0 } };
    };
    // Lit swaps the contrast: a solid white fill with dark blue texts, against white texts on a
    // fill that is there but has alpha 0.
    const auto syncColours = [](bool lit) {
        return Colours{ { "fill", SkinTable::FILL_COLOR, lit ? WHITE : withAlpha(WHITE, 0) },
                        { "titleDisplay", SkinTable::TEXT_COLOR, lit ? DARK_BLUE : WHITE },
                        { "labelDisplay", SkinTable::TEXT_COLOR, lit ? DARK_BLUE : WHITE } };
    };
    // The icon and the highlight are separate arguments because they do not change together:
    // hovered and pressed use the blue icon on the fill, the toggled-on rows below keep the white
    // one.
    QTest::newRow("sync/up") << sync << "up" << syncLooks("syncIconWhiteSmall", 1) << syncColours(false);
    QTest::newRow("sync/over") << sync << "over" << syncLooks("syncIconBlueSmall1", 1) << syncColours(true);
    QTest::newRow("sync/down") << sync << "down" << syncLooks("syncIconBlueSmall1", 1) << syncColours(true);
    // Disabled draws as at rest, at full opacity.
    QTest::newRow("sync/disabled") << sync << "disabled" << syncLooks("syncIconWhiteSmall", 1) << syncColours(false);
    // Toggled on: the highlight with the normal icon.
    for (const char *state : { "upAndSelected", "overAndSelected", "downAndSelected", "disabledAndSelected" })
        QTest::newRow(qPrintable("sync/" + QString(state)))
                << sync << state << syncLooks("syncIconWhiteSmall", 1) << syncColours(true);

    const QString mode = "ModeButtonSkin";
    const auto modeLooks = [](const char *arrow, qreal opacity) {
        return Looks{ { "arrowImage", arrow, opacity, 0 }, { "labelDisplay", "", opacity, 0 },
                      { "fill", "", opacity, 0 } };
    };
    // At rest this fill is faint, not absent: white at alpha 0.12. The alpha belongs to the colour
    // and is checked apart from the part's opacity.
    const auto modeColours = [](bool lit) {
        return Colours{ { "fill", SkinTable::FILL_COLOR, withAlpha(WHITE, lit ? 1 : 0.12) },
                        { "labelDisplay", SkinTable::TEXT_COLOR, lit ? DARK_BLUE : WHITE } };
    };
    QTest::newRow("mode/up") << mode << "up" << modeLooks("rightArrow1", 1) << modeColours(false);
    QTest::newRow("mode/over") << mode << "over" << modeLooks("rightArrow2", 1) << modeColours(true);
    QTest::newRow("mode/down") << mode << "down" << modeLooks("rightArrow2", 1) << modeColours(true);
    // The two kinds of transparency add up when drawn: a fill of alpha 0.12 in a part at 0.5 shows
    // at 0.06. In the table they stay two values, so the colours here are those of "up".
    QTest::newRow("mode/disabled") << mode << "disabled" << modeLooks("rightArrow1", 0.5) << modeColours(false);
    // The fourth toggled-on state is missing from this loop because it alone is dimmed.
    for (const char *state : { "upAndSelected", "overAndSelected", "downAndSelected" })
        QTest::newRow(qPrintable("mode/" + QString(state)))
                << mode << state << modeLooks("rightArrow1", 1) << modeColours(true);
    // Disabled and toggled on: the white fill and the dark blue label at half opacity.
    QTest::newRow("mode/disabledAndSelected") << mode << "disabledAndSelected" << modeLooks("rightArrow1", 0.5)
                                              << modeColours(true);

    // The same in every state.
    for (const QString &state : PLAIN_STATES)
        QTest::newRow(qPrintable("whiteBlue/" + state))
                << "WhiteBlueTextButtonSkin" << state << Looks{ { "fill", "", 1, 0 }, { "labelDisplay", "", 1, 0 } }
                << Colours{ { "fill", SkinTable::FILL_COLOR, WHITE },
                            { "labelDisplay", SkinTable::TEXT_COLOR, DARK_BLUE } };
}

void TestSkinTables::flatButtonLooks()
{
    // The looks are checked first, from three of the four columns; the colours column is read
    // here.
    verifyLooks();
    QFETCH(QString, skin);
    QFETCH(QString, state);
    QFETCH(Colours, colours);
    // color() gives the table's own value. Tinting by a base colour is the business of
    // drawnColor(), which has its own test.
    for (const Colour &colour : colours)
        QCOMPARE(table(skin)->color(state, colour.part, colour.property), colour.colour);
}

void TestSkinTables::menuTileLooks_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("state");
    QTest::addColumn<Looks>("looks");
    // The two tiles share their backgrounds and opacities and differ in the name of the icon part
    // and in how far below the centre it sits.
    struct Tile
    {
        const char *skin, *icon;
        qreal restingOffset, pressedOffset;
    };
    // Both icons move down by 2 when pressed, from 8 to 10 and from 17 to 19.
    for (const Tile &t : { Tile{ "TQVMenuButtonSkin", "myIconDisplay", 8, 10 },
                           Tile{ "TQVMenuFixedButtonSkin", "iconDisplay", 17, 19 } }) {
        const auto row = [&](const char *state) -> QTestData & { return QTest::newRow(qPrintable(QString("%1/%2").arg(t.skin, state))); };
        // One opacity goes to the three parts alike, so a tile that dimmed only its background
        // would fail.
        const auto looks = [&](const char *background, qreal opacity, qreal iconOffset) {
            // The icon part shows no picture of the skin's: it is the menu's or the button's.
            return Looks{ { "backgroundImage", background, opacity, 0 }, { t.icon, "", opacity, iconOffset },
                          { "labelDisplay", "", opacity, 0 } };
        };
        // Half opacity until the host sets a state, and while disabled, all parts alike.
        row("disabled") << t.skin << "disabled" << looks("tqvButton5", 0.5, t.restingOffset);
        // Pressed: the icon 10 (19) below the centre; the label does not move.
        row("down") << t.skin << "down" << looks("tqvButtonDown5", 1, t.pressedOffset);
        row("over") << t.skin << "over" << looks("tqvButton5", 1, t.restingOffset);
        row("up") << t.skin << "up" << looks("tqvButton5", 1, t.restingOffset);
    }
}

void TestSkinTables::menuTileLooks()
{
    verifyLooks();
}

void TestSkinTables::scrollBarButtonLooks_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("state");
    QTest::addColumn<Looks>("looks");
    // Track and thumb are flat fills with a single look, but each state gets its row, so that a
    // value set for just one of them is noticed.
    for (const QString &state : PLAIN_STATES) {
        QTest::newRow(qPrintable("track/" + state)) << "VScrollBarTrackSkin" << state << Looks{ { "fill", "", 1, 0 } };
        QTest::newRow(qPrintable("thumb/" + state))
                << "VScrollBarThumbSkin" << state << Looks{ { "fill", "", 1, 0 }, { "labelDisplay", "", 1, 0 } };
    }
    struct Arrow
    {
        // Only the picture names differ between the two arrows; the opacities in the rows below
        // are common to both.
        const char *skin, *normal, *pressed;
    };
    for (const Arrow &a : { Arrow{ "MediumBlackUpArrowButtonSkin", "scrollUpArrow", "scrollUpArrowDown" },
                            Arrow{ "MediumBlackDownArrowButtonSkin", "scrollDownArrow", "scrollDownArrowDown" } }) {
        const auto row = [&](const char *state) -> QTestData & { return QTest::newRow(qPrintable(QString("%1/%2").arg(a.skin, state))); };
        // The first state: 0.9, and nothing around the arrow dimmed.
        row("disabled") << a.skin << "disabled" << Looks{ { "arrowImage", a.normal, 0.9, 0 } };
        // Pressing swaps the picture and leaves the offset at 0, where the setpoint arrows keep
        // the picture and move it by 1.
        row("down") << a.skin << "down" << Looks{ { "arrowImage", a.pressed, 1, 0 } };
        row("over") << a.skin << "over" << Looks{ { "arrowImage", a.normal, 1, 0 } };
        row("up") << a.skin << "up" << Looks{ { "arrowImage", a.normal, 1, 0 } };
    }
    // The bar draws no picture of its own: its parts are other controls, whose looks are tested
    // under their own skins.
    const Looks buttons = { { "decrementButton", "", 1, 0 }, { "incrementButton", "", 1, 0 }, { "thumb", "", 1, 0 },
                            { "track", "", 1, 0 } };
    for (const char *state : { "inactive", "disabled", "normal" })
        QTest::newRow(qPrintable("scrollBar/" + QString(state))) << "TQVVScrollBarSkin" << state << buttons;
}

void TestSkinTables::scrollBarButtonLooks()
{
    verifyLooks();
    // The track is drawn under the thumb.
    const QStringList parts = table("TQVVScrollBarSkin")->parts();
    // The order of the parts is the order of drawing, later ones on top. indexOf() gives -1 for a
    // missing name, but verifyLooks() has already asked for both parts.
    QVERIFY(parts.indexOf("track") < parts.indexOf("thumb"));
}

void TestSkinTables::statesThatDrawAlike_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("drawnAs");
    // Hovering looks like resting, in every skin that has both, but for the
    // two flat buttons, which light up.
    for (SkinTable *skin : SkinTable::all()) {
        if (skin->states().contains("over") && skin->name() != "SyncButtonSkin" && skin->name() != "ModeButtonSkin")
            QTest::newRow(qPrintable(skin->name() + "/over")) << skin->name() << "over" << "up";
        // This rule holds for the two flat buttons as well: once toggled on, hovering adds nothing
        // to the highlight.
        if (skin->states().contains("overAndSelected"))
            QTest::newRow(qPrintable(skin->name() + "/overAndSelected"))
                    << skin->name() << "overAndSelected" << "upAndSelected";
    }
    // The states named from here on are exceptions of single skins, in which being disabled or
    // pressed has no look of its own.
    QTest::newRow("sync disabled") << "SyncButtonSkin" << "disabled" << "up";
    QTest::newRow("sync disabled, toggled on") << "SyncButtonSkin" << "disabledAndSelected" << "upAndSelected";
    QTest::newRow("button disabled, toggled on") << "TQVButtonSkin" << "disabledAndSelected" << "upAndSelected";
    for (const char *state : { "disabled", "down" }) {
        QTest::newRow(qPrintable("whiteBlue/" + QString(state))) << "WhiteBlueTextButtonSkin" << state << "up";
        QTest::newRow(qPrintable("track/" + QString(state))) << "VScrollBarTrackSkin" << state << "up";
        QTest::newRow(qPrintable("thumb/" + QString(state))) << "VScrollBarThumbSkin" << state << "up";
    }
    // The bar's states differ only in what they do to the buttons inside it, so its own table
    // draws the same in each of them.
    QTest::newRow("scroll bar disabled") << "TQVVScrollBarSkin" << "disabled" << "inactive";
    QTest::newRow("scroll bar normal") << "TQVVScrollBarSkin" << "normal" << "inactive";
}

void TestSkinTables::statesThatDrawAlike()
{
    QFETCH(QString, skin);
    QFETCH(QString, state);
    QFETCH(QString, drawnAs);
    SkinTable *found = table(skin);
    QVERIFY(found);
    // Compares the two maps whole, so parts and values that no row above lists are covered too.
    QCOMPARE(drawn(found, state), drawn(found, drawnAs));
}

void TestSkinTables::tintSparesTheExclusions_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<QColor>("drawn");
    // Tinting multiplies each channel with the base and divides by 255, so a base with zero red
    // and blue makes it plain whether a colour was tinted.
    const QColor green(0x00, 0xC0, 0x00);
    // In "down": white fill, dark blue texts.
    QTest::newRow("sync fill") << "SyncButtonSkin" << "fill" << SkinTable::FILL_COLOR << green << green;
    // The dark blue 28 3C 57 (hex) times green: red and blue become 0, and green is 60 * 192 / 255
    // = 45, which is 2D. The title is tinted, while the label in the next row is spared and keeps
    // its blue.
    QTest::newRow("sync title") << "SyncButtonSkin" << "titleDisplay" << SkinTable::TEXT_COLOR << green
                                << QColor(0x00, 0x2D, 0x00);
    QTest::newRow("sync label") << "SyncButtonSkin" << "labelDisplay" << SkinTable::TEXT_COLOR << green << DARK_BLUE;
    QTest::newRow("mode fill") << "ModeButtonSkin" << "fill" << SkinTable::FILL_COLOR << green << green;
    QTest::newRow("mode label") << "ModeButtonSkin" << "labelDisplay" << SkinTable::TEXT_COLOR << green << DARK_BLUE;
    // The default base colour changes nothing.
    QTest::newRow("sync title, white") << "SyncButtonSkin" << "titleDisplay" << SkinTable::TEXT_COLOR << WHITE
                                       << DARK_BLUE;
    // A skin that does not opt in keeps its colours.
    QTest::newRow("untinted skin") << "WhiteBlueTextButtonSkin" << "fill" << SkinTable::FILL_COLOR << green << WHITE;
}

void TestSkinTables::tintSparesTheExclusions()
{
    QFETCH(QString, skin);
    QFETCH(QString, part);
    QFETCH(QString, property);
    QFETCH(QColor, base);
    QFETCH(QColor, drawn);
    // The state is always "down", in which the fill is solid; at rest the sync button's fill has
    // alpha 0 and a tint would not be seen.
    const QColor colour = table(skin)->drawnColor("down", part, property, base);
    // Compared as 8-bit values, since a multiplied colour need not match a literal one in QColor's
    // finer internal steps.
    QCOMPARE(colour.rgba(), drawn.rgba());
}

void TestSkinTables::tintedPictures()
{
    // The address holds the density and the picture's name without an ending.
    const QUrl picture("image://pictures/mdpi/syncIconWhiteSmall");
    // White leaves the picture's own address; another colour goes through the provider.
    QCOMPARE(TintImageProvider::tintedSource(picture, Qt::white), picture);
    const QUrl tinted = TintImageProvider::tintedSource(picture, QColor(0x00, 0xC0, 0x00));
    QCOMPARE(tinted.scheme(), QStringLiteral("image"));
    QCOMPARE(tinted.host(), TintImageProvider::ID);

    TintImageProvider provider;
    QSize size;
    // An image provider is given the part of the address after its own name, so the prefix is cut
    // off before calling it directly. The prefix has to agree with TintImageProvider::ID.
    const QString id = tinted.toString().mid(QStringLiteral("image://tinted/").size());
    // The empty requested size asks for the picture as it is, without scaling, which lets the
    // pixels be compared one to one below.
    const QImage image = provider.requestImage(id, &size, {});
    const QImage original(":/qt/qml/MyTarsel/res/mdpi/syncIconWhiteSmall.png");
    QVERIFY(!original.isNull());
    QCOMPARE(size, original.size());
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The tint may change colours only; the shape, including its smoothed edges, must stay
            // the same.
            QCOMPARE(pixel.alpha(), original.pixelColor(x, y).alpha());
            // Only solid pixels are compared by colour. Partly transparent ones can lose precision
            // in their colour when the alpha is multiplied in.
            if (pixel.alpha() == 255) {
                ++opaque;
                QCOMPARE(pixel.rgb(), qRgb(0x00, 0xC0, 0x00)); // white times green
            }
        }
    }
    // Without solid pixels the colour check in the loop would never have run, and the test would
    // pass on a blank image.
    QVERIFY(opaque > 10);
    // Only the application's pictures are read.
    QCOMPARE(TintImageProvider::tintedSource(QUrl("qrc:/i18n/content_en_US.qm"), Qt::green),
             QUrl("qrc:/i18n/content_en_US.qm"));
    // Each id breaks the form colour/density/name in its own way: a foreign path, a climb out of
    // the density folder, one placed before it, an unknown density, a name with an ending, and no
    // name.
    for (const char *elsewhere : { "ff00c000/etc/passwd", "ff00c000/mdpi/../../i18n/content_en_US",
                                   "ff00c000/../mdpi/syncIconWhiteSmall", "ff00c000/ldpi/syncIconWhiteSmall",
                                   "ff00c000/mdpi/syncIconWhiteSmall.png", "ff00c000/mdpi/" }) {
        QVERIFY2(provider.requestImage(elsewhere, &size, {}).isNull(), elsewhere);
        // size still holds the real picture's size when the loop starts, so this also shows that a
        // refusal resets it.
        QVERIFY(size.isEmpty());
    }
}

void TestSkinTables::picturesExistInEveryDensity_data()
{
    QTest::addColumn<QString>("picture");
    QStringList names;
    // The tables supply the names that they use, so a picture newly named in a skin is looked for
    // without a change here.
    for (SkinTable *skin : SkinTable::all())
        names += skin->pictureNames();
    // Screens add the pictures that they name here.
    const QStringList screenPictures = {
        "tqvBackground2", "tqvLogo1", "tqvNavigationBar2", "coolIcon1", "heatIcon1", "fanIcon1",
        "scheduleAllDaysIcon", "scheduleWeekdaysIcon", "scheduleEachDayIcon", "tqvProgrammingBarBkg1",
        "rightArrow1",
        // The zone menu's tiles and the dealer screen's brand logos.
        "zoneMenuBrightnessIcon", "zoneMenuStatusIcon", "zoneMenuNamesIcon",
        "brisdale", "fernhaven", "hollowmere", "orvik", "pennlock", "quarrow", "tollbeck",
    };
    names += screenPictures;
    // Skins share pictures, and "rightArrow1" is in the list above as well as in a skin. One row
    // per name is enough, and sorting keeps the rows in the same order however the tables are
    // listed.
    names.removeDuplicates();
    names.sort();
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void TestSkinTables::picturesExistInEveryDensity()
{
    QFETCH(QString, picture);
    // QImage is null both for a file that is missing and for one that cannot be decoded, so either
    // fails in the checks below.
    const auto variant = [&](const char *density) {
        return QImage(QString(":/qt/qml/MyTarsel/res/%1/%2.png").arg(density, picture));
    };
    const QImage mdpi = variant("mdpi"), hdpi = variant("hdpi"), xhdpi = variant("xhdpi");
    // The density is given as the message because the row name tells only the picture.
    QVERIFY2(!mdpi.isNull(), "mdpi");
    QVERIFY2(!hdpi.isNull(), "hdpi");
    QVERIFY2(!xhdpi.isNull(), "xhdpi");
    // The background is stretched to the window: drawn small, once.
    if (picture == QLatin1String("tqvBackground2"))
        return;
    // Drawn at 1x, 1.5x and 2x of one source.
    QVERIFY(qAbs(hdpi.width() - 1.5 * mdpi.width()) <= 1 && qAbs(hdpi.height() - 1.5 * mdpi.height()) <= 1);
    // Doubling leaves nothing to round, so the size must match exactly: 21 by 15 becomes 42 by 30.
    QCOMPARE(xhdpi.size(), mdpi.size() * 2);
}

QTEST_MAIN(TestSkinTables)
#include "tst_skintables.moc"
