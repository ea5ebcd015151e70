import MyTarsel

TQVSetpointArrowButtonSkin {
    bkgUp: "tqvButton7"
    bkgDown: "tqvButtonDown7"
    arrow: "downArrow1"
}
