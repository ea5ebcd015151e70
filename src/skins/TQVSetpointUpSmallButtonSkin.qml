import MyTarsel

TQVSetpointArrowButtonSkin { skinName: "TQVSetpointUpSmallButtonSkin" }
