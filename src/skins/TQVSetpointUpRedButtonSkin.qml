import MyTarsel

TQVSetpointArrowButtonSkin {
    bkgUp: "tqvButton6"
    bkgDown: "tqvButtonDown6"
    arrow: "upArrow1"
}
