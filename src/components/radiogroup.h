#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A group of exclusive choices, each carrying a value. The selection lives
// here, not in the controls: a layout shows each row's `checked` role and
// calls choose() from the control's tap (or its accessibility press), so
//   - selecting by value (selectValue) moves the selection without raising
//     change(), as a screen does when it shows the record's current value;
//   - a tap on a choice raises change() only when the selection moved;
//   - a tap never breaks a binding, since nothing in QML is checkable.
// Rows keep their order; a hidden row (`shown` false) stays in the model, so
// a value that only a hidden choice carries still selects it and no shown
// choice is marked as selected.
class RadioGroup : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A radio group belongs to its screen")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QVariant selectedValue READ selectedValue NOTIFY selectionChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LabelRole,
        ValueRole,
        CheckedRole,
        EnabledRole,
        ShownRole,
        IconRole,
        IconOpacityRole,
    };
    Q_ENUM(Role)

    struct Choice
    {
        QString name;        // the control's object name ("offButton")
        QString label;       // the text it shows
        QVariant value;      // the value it stands for
        QString icon;        // picture name without folder or density; may be empty
        bool enabled = true;
        bool shown = true;
        qreal iconOpacity = 1.0;
    };

    explicit RadioGroup(QObject *parent = nullptr);

    // Replaces every choice; the selection is cleared (no change()).
    void setChoices(const QList<Choice> &choices);
    const QList<Choice> &choices() const { return m_choices; }
    const Choice *choice(const QString &name) const;
    int indexOf(const QString &name) const;

    int selectedIndex() const { return m_selected; }
    // The value of the selected choice; invalid when none is selected.
    QVariant selectedValue() const;
    QString selectedName() const;
    // Selects the first choice whose value equals value (none when no choice
    // has it), shown or hidden, enabled or not. Raises no change().
    void selectValue(const QVariant &value);

    void setEnabled(const QString &name, bool enabled);
    void setShown(const QString &name, bool shown);
    void setIconOpacity(const QString &name, qreal opacity);
    void setLabel(const QString &name, const QString &label);

    // A tap on row (or its accessibility press): selects it and raises
    // change() when the selection moved. A hidden or disabled row, or a row
    // out of range, is ignored.
    Q_INVOKABLE void choose(int row);
    // The same, by the choice's name.
    Q_INVOKABLE void chooseName(const QString &name) { choose(indexOf(name)); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // The selection moved, whatever moved it.
    void selectionChanged();
    // The user moved the selection.
    void change();
    void countChanged();

private:
    void select(int row);
    void rowChanged(int row, const QList<int> &roles);

    QList<Choice> m_choices;
    int m_selected = -1;
};
