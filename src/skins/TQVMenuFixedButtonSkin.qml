import MyTarsel

// The tile whose icon is the button's own: `iconDisplay` shows the picture
// named by the host's icon.name.
TQVMenuTileSkin {
    skinName: "TQVMenuFixedButtonSkin"
    iconPart: "iconDisplay"
    iconItem.picture: host ? host.icon.name : ""
}
