# Sources of this part of the core: target_sources(mytarselcore PRIVATE ...), QML in MYTARSEL_QML_FILES.
# The skin model: every skin's table, the state function, the tinted pictures,
# and the skins' QML on it. (The set-point arrows, the chooser grid and the
# application skin are listed with the controls in components.cmake.)
target_sources(mytarselcore PRIVATE
    skins/skintable.h skins/skintable.cpp skins/skintables.cpp
    skins/skins.h skins/skins.cpp
    skins/tintimageprovider.h skins/tintimageprovider.cpp
)
list(APPEND MYTARSEL_QML_FILES
    skins/SkinBase.qml
    skins/ButtonSkinBase.qml
    skins/SkinImage.qml
    skins/SkinText.qml
    skins/SkinFill.qml
    skins/TQVSetpointUpSmallButtonSkin.qml
    skins/TQVSetpointDownSmallButtonSkin.qml
    skins/TQVButtonSkin.qml
    skins/TQVDisclosureUpButtonSkin.qml
    skins/SyncButtonSkin.qml
    skins/ModeButtonSkin.qml
    skins/WhiteBlueTextButtonSkin.qml
    skins/TQVMenuTileSkin.qml
    skins/TQVMenuButtonSkin.qml
    skins/TQVMenuFixedButtonSkin.qml
    skins/TQVScrollerSkin.qml
    skins/TQVVScrollBarSkin.qml
    skins/VScrollBarTrackSkin.qml
    skins/VScrollBarThumbSkin.qml
    skins/ScrollArrowButtonSkin.qml
    skins/MediumBlackUpArrowButtonSkin.qml
    skins/MediumBlackDownArrowButtonSkin.qml
    components/TQVVScrollBar.qml
)
