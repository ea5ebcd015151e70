import MyTarsel

ScrollArrowButtonSkin { skinName: "MediumBlackDownArrowButtonSkin" }
