import MyTarsel

TQVSetpointArrowButtonSkin { skinName: "TQVSetpointUpButtonSkin" }
