import MyTarsel

TQVSetpointArrowButtonSkin { skinName: "TQVSetpointDownBlueButtonSkin" }
