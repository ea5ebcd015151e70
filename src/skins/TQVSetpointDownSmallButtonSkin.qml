import MyTarsel

TQVSetpointArrowButtonSkin { skinName: "TQVSetpointDownSmallButtonSkin" }
