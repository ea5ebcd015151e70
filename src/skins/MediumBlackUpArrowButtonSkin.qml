import MyTarsel

ScrollArrowButtonSkin { skinName: "MediumBlackUpArrowButtonSkin" }
