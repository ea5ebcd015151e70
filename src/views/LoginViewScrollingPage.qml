import QtQuick
import QtQuick.Controls
import MyTarsel

// The sign-in form: logo, user name, password, remember box, sign-in,
// forgotten password and demo. The form scrolls when the window is short.
Item {
    id: page

    // The screen this layout shows (set by the screen stack).
    property LoginViewScrolling view
    readonly property int formWidth: Math.min(width - 40, 420)
    // Dark enough to read at arm's length on the light background picture.
    readonly property color textColor: "#1b2f44"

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
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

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
                }
            }

            Label {
                objectName: "welcomeLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: page.textColor
                font.pixelSize: 22
                font.bold: true
                text: qsTr("Welcome home")
            }

            Label {
                objectName: "usernameLabel"
                textFormat: Text.PlainText
                color: page.textColor
                font.pixelSize: 16
                text: qsTr("User name")
            }

            TextField {
                id: usernameInput
                objectName: "usernameInput"
                width: parent.width
                height: 48
                font.pixelSize: 18
                enabled: page.view ? page.view.controlsEnabled : false
                text: page.view ? page.view.username : ""
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhEmailCharactersOnly
                placeholderText: qsTr("name@example.com")
                onTextEdited: page.view.username = text
                onAccepted: page.view.usernameInputEnter()
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Enter || event.key === Qt.Key_Return)
                        page.view.keyDown(event.key)
                }
                Accessible.name: qsTr("User name")
            }

            Label {
                objectName: "passwordLabel"
                textFormat: Text.PlainText
                color: page.textColor
                font.pixelSize: 16
                text: qsTr("Password")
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
                Accessible.name: qsTr("Password")
                Accessible.passwordEdit: true
                Accessible.focusable: true
                Accessible.focused: passwordInput.activeFocus
                Accessible.onPressAction: passwordInput.forceActiveFocus()

                TextField {
                    id: passwordInput
                    objectName: "passwordInput"
                    anchors.fill: parent
                    focus: true
                    font.pixelSize: 18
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

            CheckBox {
                id: rememberCheckBox
                objectName: "rememberCheckBox"
                height: 48
                enabled: page.view ? page.view.controlsEnabled : false
                checked: page.view ? page.view.remember : false
                text: qsTr("Remember me")
                font.pixelSize: 16
                onToggled: page.view.rememberCheckBoxChanged(checked)
                Accessible.name: text
                Accessible.onToggleAction: if (enabled) toggle(), toggled()
                Accessible.onPressAction: if (enabled) toggle(), toggled()
            }

            Button {
                id: loginButton
                objectName: "loginButton"
                width: parent.width
                height: 52
                enabled: page.view ? page.view.controlsEnabled : false
                text: qsTr("SIGN IN")
                font.pixelSize: 18
                font.bold: true
                onClicked: page.view.loginClicked()
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
            }

            Button {
                id: forgotButton
                objectName: "forgotButton"
                width: parent.width
                height: 48
                flat: true
                enabled: page.view ? page.view.controlsEnabled : false
                text: qsTr("Forgot your password?")
                font.pixelSize: 16
                onClicked: page.view.forgotClicked()
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
            }

            Label {
                objectName: "demoLabel"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                color: page.textColor
                font.pixelSize: 14
                text: qsTr("No thermostat yet? Look around with sample data.")
            }

            Button {
                id: demoButton
                objectName: "demoButton"
                width: parent.width
                height: 48
                enabled: page.view ? page.view.controlsEnabled : false
                text: qsTr("TRY THE DEMO")
                font.pixelSize: 16
                onClicked: page.view.demoClicked()
                Accessible.name: text
                Accessible.onPressAction: if (enabled) clicked()
            }
        }
    }

    Loader {
        id: busyIndicator
        objectName: "busyIndicatorLoader"
        active: page.view ? page.view.busyIndicatorVisible : false
        anchors.centerIn: parent
        // By address: the module's QML types are not always found by name
        // from inside the module (Qt 6.4), its C++ types always are.
        source: "../components/BusyIndicatorContainer.qml"
    }
}
