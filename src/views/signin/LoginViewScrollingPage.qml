import QtQuick
import MyTarsel

// The sign-in form: logo, user name, password, remember box, sign-in,
// forgotten password and demo. The form scrolls when the window is short.
// The first screen shown: made of plain items in the controls' look, so the
// application comes up without loading the controls module.
Item {
    id: page

    // The screen this layout shows (set by the screen stack).
    property LoginViewScrolling view
    readonly property int formWidth: Math.min(width - 40, 420)
    // Dark enough to read at arm's length on the light background picture.
    readonly property color textColor: "#1b2f44"
    // The colours of the controls' look.
    readonly property color fieldText: "#353637"
    readonly property color buttonText: "#26282a"
    readonly property color highlight: "#0066ff"
    readonly property color mid: "#bdbdbd"
    // The main action's colour.
    readonly property color accent: "#1D5F9E"

    // A line of text of the form.
    component FormText: ReadingLabel {
        color: page.textColor
    }

    // The frame and placeholder behind a one-line input (the input holds
    // the field's object name and its accessible text).
    component FieldFrame: Rectangle {
        id: fieldFrame
        property TextInput input
        property string placeholderText
        color: input && input.enabled ? "#ffffff" : "#d6d6d6"
        border.width: input && input.activeFocus ? 2 : 1
        border.color: input && input.activeFocus ? page.highlight : page.mid
        Text {
            objectName: "placeholder"
            anchors { fill: parent; leftMargin: 10; rightMargin: 6 }
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 18
            color: "#88353637"
            text: fieldFrame.placeholderText
            visible: fieldFrame.input && !fieldFrame.input.length && !fieldFrame.input.preeditText
        }
    }

    // A button of the form: the main action filled in the accent colour,
    // the others pale, or flat (text only).
    component FormButton: PushButton {
        id: formButton
        property bool primary: false
        property bool flat: false
        focusColor: page.highlight
        background.radius: 4
        background.visible: !flat || down
        background.color: primary ? (down ? "#17497a" : enabled ? page.accent : "#7f1D5F9E")
                          : flat ? "#33ffffff" : (down ? "#d6e2ee" : "#b3ffffff")
        background.border.color: enabled ? page.accent : page.mid
        background.border.width: primary || flat ? 0 : 1
        textColor: primary ? (enabled ? "#ffffff" : "#d0dbe6")
                 : !enabled ? "#7f26282a"
                 : flat ? (activeFocus ? page.highlight : page.buttonText)
                 : page.accent
    }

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
                rightPadding: page.view ? page.view.logoPaddingRight : 0
                bottomPadding: page.view ? page.view.logoPaddingBottom : 0
                Image {
                    id: logoImage
                    objectName: "logoImage"
                    source: Pictures.source(page.view ? page.view.logoSource : "")
                    width: sourceSize.width / Pictures.scale
                    height: sourceSize.height / Pictures.scale
                    Accessible.role: Accessible.Graphic
                    //% "My Tarsel"
                    //: Accessible name of the application's logo, its name drawn as a wordmark.
                    Accessible.name: qsTrId("signin.logo")
                }
            }

            FormText {
                objectName: "welcomeLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 22
                font.bold: true
                //% "Welcome home"
                //: Greeting above the sign-in form.
                text: qsTrId("signin.welcome")
            }

            FormText {
                objectName: "usernameLabel"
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
                    font.pixelSize: 18
                    color: enabled ? page.fieldText : "#7f353637"
                    selectionColor: page.highlight
                    selectedTextColor: "#090909"
                    selectByMouse: true
                    activeFocusOnTab: true
                    enabled: page.view ? page.view.controlsEnabled : false
                    text: page.view ? page.view.username : ""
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

            FormText {
                objectName: "passwordLabel"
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
                    font.pixelSize: 18
                    color: enabled ? page.fieldText : "#7f353637"
                    selectionColor: page.highlight
                    selectedTextColor: "#090909"
                    selectByMouse: true
                    activeFocusOnTab: true
                    enabled: page.view ? page.view.controlsEnabled : false
                    echoMode: TextInput.Password
                    text: page.view ? page.view.password : ""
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
                enabled: page.view ? page.view.controlsEnabled : false
                readonly property bool checked: page.view ? page.view.remember : false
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
                    color: !rememberCheckBox.enabled ? "#d6d6d6" : rememberArea.pressed ? "#f6f6f6" : "#ffffff"
                    border.width: rememberCheckBox.activeFocus ? 2 : 1
                    border.color: rememberCheckBox.activeFocus ? page.highlight : page.mid

                    // The tick: a short and a long stroke.
                    Item {
                        anchors.fill: parent
                        visible: rememberCheckBox.checked
                        Rectangle {
                            x: 6; y: 14; width: 8; height: 3; radius: 1
                            rotation: 45
                            color: rememberCheckBox.enabled ? page.fieldText : "#7f353637"
                        }
                        Rectangle {
                            x: 9; y: 12; width: 14; height: 3; radius: 1
                            rotation: -50
                            color: rememberCheckBox.enabled ? page.fieldText : "#7f353637"
                        }
                    }
                }
                Text {
                    id: rememberText
                    x: rememberBox.x + rememberBox.width + 6
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    color: rememberCheckBox.enabled ? page.buttonText : "#bdbebf"
                    text: rememberCheckBox.text
                }
                MouseArea {
                    id: rememberArea
                    anchors.fill: parent
                    onClicked: rememberCheckBox.toggle()
                }
            }

            FormButton {
                id: loginButton
                objectName: "loginButton"
                width: parent.width
                height: 52
                primary: true
                enabled: page.view ? page.view.controlsEnabled : false
                //% "SIGN IN"
                //: The sign-in form's main button.
                text: qsTrId("signin.signIn")
                font.pixelSize: 18
                font.bold: true
                onClicked: page.view.loginClicked()
            }

            FormButton {
                id: forgotButton
                objectName: "forgotButton"
                width: parent.width
                height: 48
                flat: true
                enabled: page.view ? page.view.controlsEnabled : false
                //% "Forgot your password?"
                //: Button of the sign-in form that opens the password reset page.
                text: qsTrId("signin.forgot")
                font.pixelSize: 16
                onClicked: page.view.forgotClicked()
            }

            FormText {
                objectName: "demoLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 14
                //% "No thermostat yet? Look around with sample data."
                //: Line above the demo button of the sign-in form.
                text: qsTrId("signin.demoHint")
            }

            FormButton {
                id: demoButton
                objectName: "demoButton"
                width: parent.width
                height: 48
                enabled: page.view ? page.view.controlsEnabled : false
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
            color: dragArea.pressed ? "#353637" : page.mid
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
        active: page.view ? page.view.busyIndicatorVisible : false
        anchors.centerIn: parent
        // By address: the module's QML types are not always found by name
        // from inside the module (Qt 6.4), its C++ types always are.
        source: "../../components/BusyIndicatorContainer.qml"
    }
}
