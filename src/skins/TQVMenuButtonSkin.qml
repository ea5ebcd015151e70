import MyTarsel

// The setup menu's tile. Its icon part `myIconDisplay` belongs to the skin:
// the menu puts the picture in (myIconDisplay.picture = "<name>"), and no
// state changes it.
TQVMenuTileSkin {
    readonly property SkinImage myIconDisplay: iconItem

    skinName: "TQVMenuButtonSkin"
    iconPart: "myIconDisplay"
    // Not bound to the table: a picture put in stays through every state.
    iconItem.picture: ""
}
