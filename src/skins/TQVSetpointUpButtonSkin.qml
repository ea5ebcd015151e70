import MyTarsel

TQVSetpointArrowButtonSkin {
    bkgUp: "tqvButton5"
    bkgDown: "tqvButtonDown5"
    arrow: "upArrow1"
}
