# Sources of this part of the core: target_sources(mytarselcore PRIVATE ...)
# The application's own controls, the message pop-up, the busy indicator and
# the skins these controls bear.
target_sources(mytarselcore PRIVATE
    components/alertpopupcontainer.h components/alertpopupcontainer.cpp
    components/tqvtimer.h components/tqvtimer.cpp
    components/radiogroup.h components/radiogroup.cpp
    components/tqvsetpointeditor.h components/tqvsetpointeditor.cpp
    components/tqvtempsetpointeditor.h
    components/floatingpointlabel.h components/floatingpointlabel.cpp
    components/rowlistmodel.h components/rowlistmodel.cpp
    components/choosermodel.h components/choosermodel.cpp
    components/tilemodel.h components/tilemodel.cpp
)
# The QML type registrations include the headers of QML_ELEMENT classes by
# their file names alone.
target_include_directories(mytarselcore PRIVATE
    ${CMAKE_CURRENT_SOURCE_DIR}/components
    ${CMAKE_CURRENT_SOURCE_DIR}/managers
    ${CMAKE_CURRENT_SOURCE_DIR}/analytics
    ${CMAKE_CURRENT_SOURCE_DIR}/skins)
# The theme is a singleton of the module.
set_source_files_properties(components/Theme.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
list(APPEND MYTARSEL_QML_FILES
    components/Theme.qml
    components/CaptionedReading.qml
    components/BusyIndicatorContainer.qml
    components/PushButton.qml
    components/BarButton.qml
    components/DropDownButton.qml
    components/Separator.qml
    components/SetPointTile.qml
    components/DimmedIcon.qml
    components/FieldFrame.qml
    components/ReadingLabel.qml
    components/MessagePopup.qml
    components/PopupLayer.qml
    components/SplitDecimalLabel.qml
    components/ValueStepper.qml
    components/ChooserCell.qml
    components/TQVScreenFrame.qml
    components/MenuTile.qml
    components/RadioChoice.qml
    components/StepperPanel.qml
    components/PeriodRow.qml
    components/TQVMenuTemplate.qml
    components/TQVChoiceTemplate.qml
    components/TQVStepperTemplate.qml
    components/TQVListTemplate.qml
    skins/ChooserGrid.qml
    skins/TQVSetpointArrowButtonSkin.qml
    skins/TQVSetpointUpButtonSkin.qml
    skins/TQVSetpointDownButtonSkin.qml
    skins/TQVSetpointUpRedButtonSkin.qml
    skins/TQVSetpointDownBlueButtonSkin.qml
    skins/TQVViewNavigatorApplicationSkin.qml
)
