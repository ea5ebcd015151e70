import MyTarsel

TQVSetpointArrowButtonSkin { skinName: "TQVSetpointDownButtonSkin" }
