import QtQuick
import MyTarsel

// The sign-in form: logo, user name, password, remember box, sign-in,
// forgotten password and demo. The form scrolls when the window is short.
// The first screen shown: made of plain items in the controls' look, so the
// application comes up without loading the controls module.
Item {
    id: page

    // The screen this layout shows, given by the screen stack as the layout
    // is made.
    required property LoginViewScrolling view
    readonly property int formWidth: Math.min(width - 40, 420)

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return)
            page.view.keyDown(event.key)
    }

    Connections {
        target: page.view
        function onClearFocusRequested() {
            usernameInput.focus = false
            passwordInput.focus = false
            page.forceActiveFocus()
        }
    }

    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, scrollGroup.implicitHeight + 40)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // The empty part of the form.
        MouseArea {
            objectName: "scrollerBackground"
            width: scroller.contentWidth
            height: scroller.contentHeight
            onClicked: page.view.formBackgroundClicked()
        }

        Column {
            id: scrollGroup
            objectName: "scrollGroup"
            width: page.formWidth
            x: (scroller.width - width) / 2
            y: 20
            spacing: 12

            Row {
                id: logoGroup
                objectName: "logoGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                rightPadding: page.view.logoPaddingRight
                bottomPadding: page.view.logoPaddingBottom
                Image {
                    id: logoImage
                    objectName: "logoImage"
                    source: Pictures.source(page.view.logoSource)
                    width: sourceSize.width / Pictures.scale
                    height: sourceSize.height / Pictures.scale
                    Accessible.role: Accessible.Graphic
                    //% "My Tarsel"
                    //: Accessible name of the application's logo, its name drawn as a wordmark.
                    Accessible.name: qsTrId("signin.logo")
                }
            }

            ReadingLabel {
                objectName: "welcomeLabel"
                color: Theme.inkSoft
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 22
                font.bold: true
                //% "Welcome home"
                //: Greeting above the sign-in form.
                text: qsTrId("signin.welcome")
            }

            ReadingLabel {
                objectName: "usernameLabel"
                color: Theme.inkSoft
                font.pixelSize: 16
                //% "User name"
                //: Label of the user name field of the sign-in form.
                text: qsTrId("signin.username")
            }

            FieldFrame {
                id: usernameFrame
                width: parent.width
                height: 48
                input: usernameInput
                //% "name@example.com"
                //: Example shown in the empty user name field.
                placeholderText: qsTrId("signin.usernameExample")

                TextInput {
                    id: usernameInput
                    objectName: "usernameInput"
                    anchors { fill: parent; leftMargin: 10; rightMargin: 6 }
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textField
                    color: enabled ? Theme.fieldText : Theme.fieldTextDisabled
                    selectionColor: Theme.focus
                    selectedTextColor: Theme.selectedText
                    selectByMouse: true
                    activeFocusOnTab: true
                    enabled: page.view.controlsEnabled
                    text: page.view.username
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhEmailCharactersOnly
                    onTextEdited: page.view.username = text
                    onAccepted: page.view.usernameInputEnter()
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return)
                            page.view.keyDown(event.key)
                    }
                    //% "User name"
                    //: Label of the user name field of the sign-in form.
                    Accessible.name: qsTrId("signin.username")
                    Accessible.description: usernameFrame.placeholderText
                }
            }

            ReadingLabel {
                objectName: "passwordLabel"
                color: Theme.inkSoft
                font.pixelSize: 16
                //% "Password"
                //: Label of the password field of the sign-in form.
                text: qsTrId("signin.password")
            }

            // Assistive technology reads this field, which shows only the
            // masked text: a text field itself hands its clear text out.
            FocusScope {
                id: passwordField
                objectName: "passwordField"
                width: parent.width
                height: 48
                readonly property string text: passwordInput.displayText
                Accessible.role: Accessible.EditableText
                //% "Password"
                //: Label of the password field of the sign-in form.
                Accessible.name: qsTrId("signin.password")
                Accessible.passwordEdit: true
                Accessible.focusable: true
                Accessible.focused: passwordInput.activeFocus
                Accessible.onPressAction: passwordInput.forceActiveFocus()

                FieldFrame {
                    anchors.fill: parent
                    input: passwordInput
                }

                TextInput {
                    id: passwordInput
                    objectName: "passwordInput"
                    anchors { fill: parent; leftMargin: 10; rightMargin: 6 }
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    focus: true
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.textField
                    color: enabled ? Theme.fieldText : Theme.fieldTextDisabled
                    selectionColor: Theme.focus
                    selectedTextColor: Theme.selectedText
                    selectByMouse: true
                    activeFocusOnTab: true
                    enabled: page.view.controlsEnabled
                    echoMode: TextInput.Password
                    text: page.view.password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhHiddenText
                    onTextEdited: page.view.password = text
                    onAccepted: page.view.passwordInputEnter()
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return)
                            page.view.keyDown(event.key)
                    }
                    Accessible.ignored: true
                }
            }

            // The remember box: the box, its tick and its text.
            Item {
                id: rememberCheckBox
                objectName: "rememberCheckBox"
                height: 48
                implicitWidth: rememberText.x + rememberText.implicitWidth + 6
                width: implicitWidth
                enabled: page.view.controlsEnabled
                readonly property bool checked: page.view.remember
                //% "Remember me"
                //: The sign-in form's box that keeps the user name and password for the next start.
                readonly property string text: qsTrId("signin.remember")
                activeFocusOnTab: true
                function toggle() {
                    page.view.rememberCheckBoxChanged(!checked)
                }
                Accessible.role: Accessible.CheckBox
                Accessible.name: text
                Accessible.checkable: true
                Accessible.checked: checked
                Accessible.focusable: true
                Accessible.onToggleAction: if (enabled) toggle()
                Accessible.onPressAction: if (enabled) toggle()
                Keys.onSpacePressed: if (enabled) toggle()

                Rectangle {
                    id: rememberBox
                    x: 6
                    width: 28
                    height: 28
                    anchors.verticalCenter: parent.verticalCenter
                    color: !rememberCheckBox.enabled ? Theme.fieldDisabled : rememberArea.pressed ? Theme.fieldPressed : Theme.field
                    border.width: rememberCheckBox.activeFocus ? 2 : 1
                    border.color: rememberCheckBox.activeFocus ? Theme.focus : Theme.mid

                    // The tick: a short and a long stroke.
                    Item {
                        anchors.fill: parent
                        visible: rememberCheckBox.checked
                        Rectangle {
                            x: 6; y: 14; width: 8; height: 3; radius: 1
                            rotation: 45
                            color: rememberCheckBox.enabled ? Theme.fieldText : Theme.fieldTextDisabled
                        }
                        Rectangle {
                            x: 9; y: 12; width: 14; height: 3; radius: 1
                            rotation: -50
                            color: rememberCheckBox.enabled ? Theme.fieldText : Theme.fieldTextDisabled
                        }
                    }
                }
                Text {
                    id: rememberText
                    x: rememberBox.x + rememberBox.width + 6
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    color: rememberCheckBox.enabled ? Theme.buttonText : Theme.buttonTextDisabled
                    text: rememberCheckBox.text
                }
                MouseArea {
                    id: rememberArea
                    anchors.fill: parent
                    onClicked: rememberCheckBox.toggle()
                }
            }

            // The main action, filled in the accent colour.
            PushButton {
                id: loginButton
                objectName: "loginButton"
                width: parent.width
                height: 52
                background.radius: 4
                background.color: loginButton.down ? Theme.accentPressed
                                  : loginButton.enabled ? Theme.accent : Theme.accentFaded
                textColor: loginButton.enabled ? Theme.textOnAccent : Theme.accentOnText
                enabled: page.view.controlsEnabled
                //% "SIGN IN"
                //: The sign-in form's main button.
                text: qsTrId("signin.signIn")
                font.pixelSize: 18
                font.bold: true
                onClicked: page.view.loginClicked()
            }

            // A flat button: its text only, on a faint fill while pressed.
            PushButton {
                id: forgotButton
                objectName: "forgotButton"
                width: parent.width
                height: 48
                background.radius: 4
                background.visible: forgotButton.down
                background.color: Theme.glassFlat
                textColor: !forgotButton.enabled ? Theme.buttonTextFaded
                           : forgotButton.activeFocus ? Theme.focus : Theme.buttonText
                enabled: page.view.controlsEnabled
                //% "Forgot your password?"
                //: Button of the sign-in form that opens the password reset page.
                text: qsTrId("signin.forgot")
                font.pixelSize: 16
                onClicked: page.view.forgotClicked()
            }

            ReadingLabel {
                objectName: "demoLabel"
                color: Theme.inkSoft
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 14
                //% "No thermostat yet? Look around with sample data."
                //: Line above the demo button of the sign-in form.
                text: qsTrId("signin.demoHint")
            }

            // A pale button framed in the accent colour.
            PushButton {
                id: demoButton
                objectName: "demoButton"
                width: parent.width
                height: 48
                background.radius: 4
                background.color: demoButton.down ? Theme.glassPressed : Theme.glass
                background.border.color: demoButton.enabled ? Theme.accent : Theme.mid
                background.border.width: 1
                textColor: demoButton.enabled ? Theme.accent : Theme.buttonTextFaded
                enabled: page.view.controlsEnabled
                //% "TRY THE DEMO"
                //: Button of the sign-in form that opens the demo mode.
                text: qsTrId("signin.demo")
                font.pixelSize: 16
                onClicked: page.view.demoClicked()
            }
        }
    }

    // The scroll bar, shown while the form moves when it does not fit; it
    // can be dragged too.
    Item {
        id: scrollBar
        objectName: "scrollBar"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 10
        visible: scroller.contentHeight > scroller.height
        readonly property real size: scroller.height / Math.max(1, scroller.contentHeight)
        readonly property bool active: scroller.moving || dragArea.pressed

        Rectangle {
            id: thumb
            x: 2
            width: 6
            y: 2 + (scrollBar.height - 4) * scroller.contentY / Math.max(1, scroller.contentHeight)
            height: (scrollBar.height - 4) * scrollBar.size
            radius: width / 2
            color: dragArea.pressed ? Theme.fieldText : Theme.mid
            opacity: 0
            states: State {
                name: "active"
                when: scrollBar.active
                PropertyChanges { target: thumb; opacity: 0.75 }
            }
            transitions: Transition {
                from: "active"
                SequentialAnimation {
                    PauseAnimation { duration: 450 }
                    NumberAnimation { target: thumb; property: "opacity"; duration: 200; to: 0 }
                }
            }
        }
        MouseArea {
            id: dragArea
            anchors.fill: parent
            function scrollTo(y) {
                const top = (y - 2) / (scrollBar.height - 4) * scroller.contentHeight - scroller.height / 2
                scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, top))
            }
            onPressed: (mouse) => scrollTo(mouse.y)
            onPositionChanged: (mouse) => scrollTo(mouse.y)
        }
    }

    Loader {
        id: busyIndicator
        objectName: "busyIndicatorLoader"
        active: page.view.busyIndicatorVisible
        anchors.centerIn: parent
        // By address: the module's QML types are not always found by name
        // from inside the module (Qt 6.4), its C++ types always are.
        source: "../../components/BusyIndicatorContainer.qml"
    }
}
