// The tables of the application's skins: the set-point arrows, the buttons,
// the menu tiles, the scroller and the scroll bar with its four buttons.
#include "skins/skintable.h"

namespace {

using Definition = SkinTable::Definition;
using Overrides = SkinTable::Overrides;
using State = SkinTable::State;

// References to the class's own strings, so every part and state in these tables is keyed by
// exactly the property names that SkinTable offers to its callers.
const QString &PICTURE = SkinTable::PICTURE;
const QString &OPACITY = SkinTable::OPACITY;
const QString &OFFSET = SkinTable::OFFSET;
const QString &FILL_COLOR = SkinTable::FILL_COLOR;
const QString &FILL_OPACITY = SkinTable::FILL_OPACITY;
const QString &TEXT_COLOR = SkinTable::TEXT_COLOR;
const QString &SKIN = SkinTable::SKIN;

// Part names. An override finds its part by this string alone, so a skin's part list and its state
// overrides take the name from the same constant.
const QString BACKGROUND = QStringLiteral("backgroundImage");
const QString ARROW = QStringLiteral("arrowImage");
const QString ICON = QStringLiteral("iconImage");
const QString LABEL = QStringLiteral("labelDisplay");
const QString TITLE = QStringLiteral("titleDisplay");
const QString FILL = QStringLiteral("fill");

const QString WHITE = QStringLiteral("#FFFFFF");
const QString DARK_BLUE = QStringLiteral("#283C57");
// Used for width and height alike. Skins that leave both fields alone keep the default 0, which
// means no minimum.
const int MINIMUM = 21;

// Plain concatenation: an entry for the same part and property in both lists would stay in twice.
// The lists joined in these tables set different properties, so the order of the operands does not
// affect the look.
Overrides operator+(Overrides first, const Overrides &second)
{
    first.append(second);
    return first;
}

// The four states of a plain button, "up" first or "disabled" first.
QList<State> plainStates(bool disabledFirst, const Overrides &down, const Overrides &disabled)
{
    // "up" and "over" override nothing, so both draw the parts' base values; a skin needs to pass
    // only what changes when pressed or disabled. None of the four belongs to a state group.
    const State upState{ QStringLiteral("up"), {}, {} };
    const State overState{ QStringLiteral("over"), {}, {} };
    const State downState{ QStringLiteral("down"), {}, down };
    const State disabledState{ QStringLiteral("disabled"), {}, disabled };
    // The order matters beyond listing: the first state is the one a skin has before its host sets
    // any, so true makes "disabled" the initial state and false makes it "up".
    if (disabledFirst)
        return { disabledState, downState, overState, upState };
    return { upState, overState, downState, disabledState };
}

// The eight states of a button that can be toggled, with their groups.
struct ToggledLooks
{
    // Filled by position in the calls below, so the order of these fields must not change without
    // changing the calls. There is no look for "up", which shows the base values, and `selected`
    // serves three states: up, over and down while toggled on.
    Overrides over, down, disabled, selected, disabledAndSelected;
};
QList<State> toggledStates(const ToggledLooks &looks)
{
    // The groups overlap: "disabledAndSelected" is in three of them, and selectedStates covers all
    // four toggled-on states, while selectedUpStates leaves out the hovered and the pressed one.
    const QString overs = QStringLiteral("overStates"), downs = QStringLiteral("downStates"),
                  disableds = QStringLiteral("disabledStates"), selectedUps = QStringLiteral("selectedUpStates"),
                  selecteds = QStringLiteral("selectedStates");
    return {
        { QStringLiteral("up"), {}, {} },
        { QStringLiteral("over"), { overs }, looks.over },
        { QStringLiteral("down"), { downs }, looks.down },
        { QStringLiteral("disabled"), { disableds }, looks.disabled },
        { QStringLiteral("upAndSelected"), { selectedUps, selecteds }, looks.selected },
        { QStringLiteral("overAndSelected"), { overs, selecteds }, looks.selected },
        { QStringLiteral("downAndSelected"), { downs, selecteds }, looks.selected },
        { QStringLiteral("disabledAndSelected"), { disableds, selectedUps, selecteds }, looks.disabledAndSelected },
    };
}

// The set-point buttons differ only in their pictures. Sources add a step between part and
// picture: for TQVSetpointUpRedButtonSkin the pressed background names the source "bkgDown", which
// stands for "tqvButtonDown6", so the states can be the same for every set of pictures.
Definition setpointArrow(const QString &name, const QString &bkgUp, const QString &bkgDown, const QString &arrow)
{
    Definition skin;
    skin.name = name;
    skin.minimumWidth = skin.minimumHeight = MINIMUM;
    skin.sources = { { "bkgUp", bkgUp }, { "bkgDown", bkgDown }, { "arrow", arrow } };
    skin.parts = { { BACKGROUND, { { PICTURE, "bkgUp" } }, {} },
                   { ARROW, { { PICTURE, "arrow" } }, {} },
                   { LABEL, { { TEXT_COLOR, WHITE } }, {} } };
    // Disabled, the opacities multiply: background and arrow are drawn at 0.5 * 0.9 = 0.45, the
    // label, which has no opacity of its own, at 0.5. Pressed, the arrow moves by 1 and the label
    // stays.
    skin.states = plainStates(false, { { BACKGROUND, PICTURE, "bkgDown" }, { ARROW, OFFSET, 1 } },
                              { { SKIN, OPACITY, 0.5 }, { BACKGROUND, OPACITY, 0.9 }, { ARROW, OPACITY, 0.9 } });
    return skin;
}

// Shared by the two toggling skins below, where it is the look of being toggled on as well as of
// being pressed. The label moves by 3 from the centre.
const Overrides PRESSED = { { BACKGROUND, PICTURE, "bkgDown" }, { LABEL, OFFSET, 3 } };
const Overrides DIMMED_BACKGROUND = { { SKIN, OPACITY, 0.5 }, { BACKGROUND, OPACITY, 0.9 } };

// A toggled-on button keeps the pressed look in all four of its states. Even "disabledAndSelected"
// takes PRESSED without any dimming, so it is drawn at full opacity, while plain "disabled" draws
// the background at 0.45.
Definition buttonSkin()
{
    Definition skin;
    skin.name = QStringLiteral("TQVButtonSkin");
    skin.minimumWidth = skin.minimumHeight = MINIMUM;
    skin.sources = { { "bkgUp", "tqvButton1" }, { "bkgDown", "tqvButtonDown1" } };
    skin.parts = { { BACKGROUND, { { PICTURE, "bkgUp" } }, {} }, { LABEL, { { TEXT_COLOR, WHITE } }, {} } };
    skin.states = toggledStates({ {}, PRESSED, DIMMED_BACKGROUND, PRESSED, PRESSED });
    return skin;
}

Definition disclosureUpSkin()
{
    Definition skin;
    skin.name = QStringLiteral("TQVDisclosureUpButtonSkin");
    skin.minimumWidth = skin.minimumHeight = MINIMUM;
    skin.sources = { { "bkgUp", "tqvButton2" }, { "bkgDown", "tqvButtonDown2" }, { "arrow", "upArrow2" } };
    skin.parts = { { BACKGROUND, { { PICTURE, "bkgUp" } }, {} },
                   { ARROW, { { PICTURE, "arrow" } }, {} },
                   { LABEL, { { TEXT_COLOR, WHITE } }, {} } };
    // The arrow's shift by 1 is added for "down" alone; the toggled-on states use PRESSED as it
    // is, so there the label is moved and the arrow rests at the centre. In "disabled" the arrow
    // gets only the skin's 0.5, the background 0.5 * 0.9 = 0.45.
    skin.states = toggledStates({ {}, PRESSED + Overrides{ { ARROW, OFFSET, 1 } }, DIMMED_BACKGROUND, PRESSED, PRESSED });
    return skin;
}

// The light-up of the flat buttons: an opaque white fill and dark blue texts.
Overrides highlight(const QStringList &texts)
{
    // The fill opacity has to be overridden together with the colour, because a flat button's
    // resting fill may be fully transparent. `texts` are part names, and each must be a part of
    // the skin.
    Overrides looks = { { FILL, FILL_COLOR, WHITE }, { FILL, FILL_OPACITY, 1.0 } };
    for (const QString &text : texts)
        looks.append({ text, TEXT_COLOR, DARK_BLUE });
    return looks;
}

// A flat button that lights up while hovered or pressed (highlight and the
// lit picture), keeps the highlight while toggled on and takes the tint of
// its host's base colour everywhere but in the label. `group` holds the texts
// (and, in a row, the picture); the picture part shows "icon", lit "iconDown".
Definition flatButton(const QString &name, const QString &icon, const QString &iconDown, qreal restingFill,
                      const QString &group, const QList<SkinTable::Part> &contents, const QString &picturePart,
                      const QStringList &texts, qreal disabledOpacity)
{
    Definition skin;
    skin.name = name;
    skin.minimumWidth = skin.minimumHeight = MINIMUM;
    skin.tinted = true;
    // The title is not excluded, so in the sync button it takes the tint along with the fill and
    // the icon, while the label keeps its colour.
    skin.exclusions = { LABEL };
    skin.sources = { { "icon", icon }, { "iconDown", iconDown } };
    // The fill comes first because parts are listed in drawing order: everything added after it is
    // drawn over it.
    skin.parts = { { FILL, { { FILL_COLOR, WHITE }, { FILL_OPACITY, restingFill } }, {} } };
    // The parts outside the group, the group, the parts in it.
    for (const auto &part : contents) {
        // An empty parent means the part sits directly in the skin. The two passes keep the order
        // within `contents` but put the group ahead of its members: the sync button ends up as
        // fill, icon, textGroup, title, label.
        if (part.parent.isEmpty())
            skin.parts.append(part);
    }
    skin.parts.append({ group, {}, {} });
    for (const auto &part : contents) {
        if (!part.parent.isEmpty())
            skin.parts.append(part);
    }
    // The picture change belongs to hovering and pressing only. The toggled-on states get
    // highlight() without it, so there the picture part shows its base source "icon", even while
    // hovered or pressed.
    const Overrides lit = highlight(texts) + Overrides{ { picturePart, PICTURE, "iconDown" } };
    const Overrides disabled = { { SKIN, OPACITY, disabledOpacity } };
    skin.states = toggledStates({ lit, lit, disabled, highlight(texts), disabled + highlight(texts) });
    return skin;
}

// The sync icon left of the title above the label; disabled, drawn as at rest.
Definition syncButtonSkin()
{
    const QString group = QStringLiteral("textGroup");
    // The resting fill opacity 0.0 leaves the fill invisible until a highlight sets it to 1. The
    // disabled opacity 1.0 changes nothing, so "disabled" looks like "up" and
    // "disabledAndSelected" like "upAndSelected".
    return flatButton(QStringLiteral("SyncButtonSkin"), "syncIconWhiteSmall", "syncIconBlueSmall1", 0.0, group,
                      { { ICON, { { PICTURE, "icon" } }, {} },
                        { TITLE, { { TEXT_COLOR, WHITE } }, group },
                        { LABEL, { { TEXT_COLOR, WHITE } }, group } },
                      ICON, { LABEL, TITLE }, 1.0);
}

// A row of the label and the arrow on a faint fill; disabled at half opacity.
Definition modeButtonSkin()
{
    const QString group = QStringLiteral("rowGroup");
    // Both contents name the group as parent, so the parts become fill, rowGroup, label, arrow.
    // Disabled, the resting fill comes out at 0.12 * 0.5 = 0.06.
    return flatButton(QStringLiteral("ModeButtonSkin"), "rightArrow1", "rightArrow2", 0.12, group,
                      { { LABEL, { { TEXT_COLOR, WHITE } }, group }, { ARROW, { { PICTURE, "icon" } }, group } },
                      ARROW, { LABEL }, 0.5);
}

// All four states are there but override nothing, so hovering, pressing and disabling leave the
// look as it is. It has no picture sources, no minimum size and no tint.
Definition whiteBlueTextSkin()
{
    Definition skin;
    skin.name = QStringLiteral("WhiteBlueTextButtonSkin");
    skin.parts = { { FILL, { { FILL_COLOR, WHITE }, { FILL_OPACITY, 1.0 } }, {} },
                   { LABEL, { { TEXT_COLOR, DARK_BLUE } }, {} } };
    skin.states = plainStates(true, {}, {});
    return skin;
}

// A menu tile; the icon sits below the centre and drops further when pressed.
Definition menuTile(const QString &name, const QString &icon, qreal restingOffset, qreal pressedOffset)
{
    // Here `icon` is the name of a part, not of a picture. The part has no picture source in the
    // table, only its offset, so picture() gives "" for it.
    Definition skin;
    skin.name = name;
    skin.sources = { { "bkgUp", "tqvButton5" }, { "bkgDown", "tqvButtonDown5" } };
    skin.parts = { { BACKGROUND, { { PICTURE, "bkgUp" } }, {} },
                   { icon, { { OFFSET, restingOffset } }, {} },
                   { LABEL, { { TEXT_COLOR, WHITE } }, {} } };
    // The pressed offset replaces the resting one and is not added to it: a tile made with 8 and
    // 10 drops by 2. Only the whole skin is dimmed when disabled, so background, icon and label
    // are all drawn at 0.5.
    skin.states = plainStates(true, { { BACKGROUND, PICTURE, "bkgDown" }, { icon, OFFSET, pressedOffset } },
                              { { SKIN, OPACITY, 0.5 } });
    return skin;
}

// With no states the initial state is "" and nothing can be overridden; the table only names the
// two parts and their order.
Definition scrollerSkin()
{
    Definition skin;
    skin.name = QStringLiteral("TQVScrollerSkin");
    skin.parts = { { QStringLiteral("verticalScrollBar"), {}, {} }, { QStringLiteral("horizontalScrollBar"), {}, {} } };
    return skin;
}

// This skin has three states of its own instead of the button states, with "inactive" as the
// initial one. They override nothing, and the parts have no base values either.
Definition vScrollBarSkin()
{
    Definition skin;
    skin.name = QStringLiteral("TQVVScrollBarSkin");
    // Drawn from the track up, so that the thumb stays over the track.
    skin.parts = { { QStringLiteral("track"), {}, {} },
                   { QStringLiteral("thumb"), {}, {} },
                   { QStringLiteral("decrementButton"), {}, {} },
                   { QStringLiteral("incrementButton"), {}, {} } };
    skin.states = { { QStringLiteral("inactive"), {}, {} },
                    { QStringLiteral("disabled"), {}, {} },
                    { QStringLiteral("normal"), {}, {} } };
    return skin;
}

// The label is appended after the fill so that it is drawn over it. The states only give the
// rectangle a button's state names; none changes its look.
Definition scrollBarRectangle(const QString &name, const QString &fill, bool labelled)
{
    Definition skin;
    skin.name = name;
    skin.parts = { { FILL, { { FILL_COLOR, fill }, { FILL_OPACITY, 1.0 } }, {} } };
    if (labelled)
        skin.parts.append({ LABEL, { { TEXT_COLOR, WHITE } }, {} });
    skin.states = plainStates(true, {}, {});
    return skin;
}

// The source names come from the caller because the two arrows use different ones: "upArrow" and
// "upArrowDown" for one, "backgroundUp" and "backgroundDown" for the other. The base value and the
// pressed override must use these same names.
Definition scrollArrow(const QString &name, const QString &normalSource, const QString &normal,
                       const QString &downSource, const QString &down)
{
    Definition skin;
    skin.name = name;
    skin.sources = { { normalSource, normal }, { downSource, down } };
    skin.parts = { { ARROW, { { PICTURE, normalSource } }, {} } };
    // The dimming is on the arrow alone, not on the skin, so a disabled arrow is drawn at 0.9.
    skin.states = plainStates(true, { { ARROW, PICTURE, downSource } }, { { ARROW, OPACITY, 0.9 } });
    return skin;
}

} // namespace

// Builds the whole list anew on every call. The order of the entries is the fixed order that the
// header promises.
QList<SkinTable::Definition> skinDefinitions()
{
    return {
        setpointArrow(QStringLiteral("TQVSetpointUpButtonSkin"), "tqvButton5", "tqvButtonDown5", "upArrow1"),
        setpointArrow(QStringLiteral("TQVSetpointDownButtonSkin"), "tqvButton5", "tqvButtonDown5", "downArrow1"),
        setpointArrow(QStringLiteral("TQVSetpointUpRedButtonSkin"), "tqvButton6", "tqvButtonDown6", "upArrow1"),
        setpointArrow(QStringLiteral("TQVSetpointDownBlueButtonSkin"), "tqvButton7", "tqvButtonDown7", "downArrow1"),
        setpointArrow(QStringLiteral("TQVSetpointUpSmallButtonSkin"), "tqvButton2", "tqvButtonDown2", "upArrow1"),
        setpointArrow(QStringLiteral("TQVSetpointDownSmallButtonSkin"), "tqvButton2", "tqvButtonDown2", "downArrow1"),
        buttonSkin(),
        disclosureUpSkin(),
        syncButtonSkin(),
        modeButtonSkin(),
        whiteBlueTextSkin(),
        menuTile(QStringLiteral("TQVMenuButtonSkin"), QStringLiteral("myIconDisplay"), 8, 10),
        menuTile(QStringLiteral("TQVMenuFixedButtonSkin"), QStringLiteral("iconDisplay"), 17, 19),
        scrollerSkin(),
        vScrollBarSkin(),
        scrollBarRectangle(QStringLiteral("VScrollBarTrackSkin"), QStringLiteral("#C9D3DB"), false),
        scrollBarRectangle(QStringLiteral("VScrollBarThumbSkin"), QStringLiteral("#5C7A92"), true),
        scrollArrow(QStringLiteral("MediumBlackUpArrowButtonSkin"), "upArrow", "scrollUpArrow", "upArrowDown",
                    "scrollUpArrowDown"),
        scrollArrow(QStringLiteral("MediumBlackDownArrowButtonSkin"), "backgroundUp", "scrollDownArrow",
                    "backgroundDown", "scrollDownArrowDown"),
    };
}
