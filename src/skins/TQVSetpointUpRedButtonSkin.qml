import MyTarsel

TQVSetpointArrowButtonSkin { skinName: "TQVSetpointUpRedButtonSkin" }
