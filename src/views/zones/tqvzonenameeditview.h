#pragma once

#include "views/base/tqvmodalview.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace views {

// The zone name editor ("Edit Zone Name"), pushed with {index: zone}: one
// text field whose every change is written at once as the zone's name into
// the live system record. DONE sends it and returns to the zone names;
// CANCEL and the device back key put the record back as it was when the
// editor opened.
//
// What the user types is filtered here, not by the field: the layout hands
// every edit of the field's text to textEdited() and shows what it returns
// (also nameText, with editCursorPosition), so a paste is filtered as well
// and a stored name with other characters still shows whole and stays
// editable. The field must not limit the length itself.
class TQVZoneNameEditView : public views::TQVModalView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")
    // The zone being renamed (1 to 6); 0 when the screen got no data.
    Q_PROPERTY(int zoneIndex READ zoneIndex NOTIFY nameTextChanged)
    // The text nameTextInput shows (plain text).
    Q_PROPERTY(QString nameText READ nameText NOTIFY nameTextChanged)
    // Where the cursor goes after the last edit: after what it inserted.
    Q_PROPERTY(int editCursorPosition READ editCursorPosition NOTIFY nameTextChanged)

public:
    // The characters a name may take, in the restriction syntax of a text
    // field ("-" makes a range, a backslash makes the next character itself).
    static inline const QString RESTRICT = QStringLiteral("a-zA-Z,. 0-9!@#$%&'()\\-+=;:/?{}");
    // The service refuses longer names; a refused name would be sent again
    // with every later write and fail each time.
    static constexpr int MAX_NAME_LENGTH = 20;

    explicit TQVZoneNameEditView(QObject *parent = nullptr);

    int zoneIndex() const { return m_zoneIndex; }
    QString nameText() const { return m_nameText; }
    int editCursorPosition() const { return m_editCursorPosition; }

    // Whether a character is one that RESTRICT allows.
    static bool isAllowed(QChar c);
    // What an edit from oldText to newText keeps: the part both share at the
    // start and at the end stays as it is; of the part in between (what was
    // typed or pasted) only allowed characters stay, and no more of them
    // than bring the whole to maxLength. Sets *cursor, when given, to the
    // end of the inserted part.
    static QString filterEdit(const QString &oldText, const QString &newText,
                              int maxLength = MAX_NAME_LENGTH, int *cursor = nullptr);

    // The user changed the field's text to text (typing, deleting, pasting):
    // returns what the field is to show. A change of the kept text marks the
    // screen changed and writes the name. nameTextChanged() follows every
    // call, so a field bound to nameText drops what was filtered out. While
    // the screen is "loading" nothing is taken.
    Q_INVOKABLE QString textEdited(const QString &text);
    // The enter key: the field gives up the input focus (inputFocusReleased()).
    Q_INVOKABLE void nameInputEntered() { nameInputEnterHandler(); }

    AnalyticsViewData getAnalyticsData() const override;

signals:
    void nameTextChanged();
    // The field is to lose the input focus, which closes the on-screen keyboard.
    void inputFocusReleased();

protected:
    // The base's (labels, restore copy), then the zone from the data.
    void init() override;
    // The base's (title), then the zone's name into the field.
    void update() override;
    // Writes the field's text as the zone's name.
    void updateModel();
    void textChangeHandler();
    void nameInputEnterHandler();

private:
    int m_zoneIndex = 0;
    QString m_nameText;
    int m_editCursorPosition = 0;
};

} // namespace views
