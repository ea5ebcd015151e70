/*
 * Keeps the choices and one selected row number, so at most one row reads as checked. choose() and
 * selectValue() both end in select(), which repaints the two rows involved and emits
 * selectionChanged(); only choose() adds change(). The setters find a choice by name and report
 * just the roles they affect, while setChoices() resets the whole model.
 */
#include "components/radiogroup.h"

RadioGroup::RadioGroup(QObject *parent) : QAbstractListModel(parent) {}

void RadioGroup::setChoices(const QList<Choice> &choices)
{
    const bool countMoved = choices.size() != m_choices.size();
    const bool hadSelection = m_selected >= 0;
    beginResetModel();
    m_choices = choices;
    // The old row number means nothing in the new list and could lie past its end, so it is
    // cleared inside the reset, before views read the model again.
    m_selected = -1;
    endResetModel();
    if (countMoved)
        emit countChanged();
    if (hadSelection)
        emit selectionChanged();
}

const RadioGroup::Choice *RadioGroup::choice(const QString &name) const
{
    const int row = indexOf(name);
    // The pointer leads into m_choices, so it must not be kept across setChoices().
    return row < 0 ? nullptr : &m_choices.at(row);
}

int RadioGroup::indexOf(const QString &name) const
{
    for (int row = 0; row < m_choices.size(); ++row) {
        if (m_choices.at(row).name == name)
            return row;
    }
    return -1;
}

QVariant RadioGroup::selectedValue() const
{
    return m_selected < 0 ? QVariant() : m_choices.at(m_selected).value;
}

QString RadioGroup::selectedName() const
{
    return m_selected < 0 ? QString() : m_choices.at(m_selected).name;
}

void RadioGroup::selectValue(const QVariant &value)
{
    int row = -1;
    // An invalid value skips the search and clears the selection, even if some choice carries an
    // invalid value itself.
    if (value.isValid()) {
        for (int i = 0; i < m_choices.size(); ++i) {
            if (m_choices.at(i).value == value) {
                row = i;
                break;
            }
        }
    }
    select(row);
}

void RadioGroup::setEnabled(const QString &name, bool enabled)
{
    const int row = indexOf(name);
    if (row < 0 || m_choices.at(row).enabled == enabled)
        return;
    m_choices[row].enabled = enabled;
    rowChanged(row, {EnabledRole});
}

void RadioGroup::setShown(const QString &name, bool shown)
{
    const int row = indexOf(name);
    if (row < 0 || m_choices.at(row).shown == shown)
        return;
    m_choices[row].shown = shown;
    // CheckedRole is reported too because data() combines it with shown: hiding the selected row
    // turns its checked state off, and showing it again turns it back on, with m_selected
    // unchanged.
    rowChanged(row, {ShownRole, CheckedRole});
}

void RadioGroup::setIconOpacity(const QString &name, qreal opacity)
{
    const int row = indexOf(name);
    // The comparison is relative, so a rounding difference such as 0.1 + 0.2 against 0.3 counts as
    // no change.
    if (row < 0 || qFuzzyCompare(m_choices.at(row).iconOpacity, opacity))
        return;
    m_choices[row].iconOpacity = opacity;
    rowChanged(row, {IconOpacityRole});
}

void RadioGroup::setLabel(const QString &name, const QString &label)
{
    const int row = indexOf(name);
    if (row < 0 || m_choices.at(row).label == label)
        return;
    m_choices[row].label = label;
    rowChanged(row, {LabelRole});
}

void RadioGroup::choose(int row)
{
    // The range test must come before at() below. A tap on the row already selected ends here,
    // without change().
    if (row < 0 || row >= m_choices.size() || row == m_selected)
        return;
    const Choice &chosen = m_choices.at(row);
    if (!chosen.shown || !chosen.enabled)
        return;
    select(row);
    // Emitted after select(), so a handler of change() already reads the new selection.
    emit change();
}

int RadioGroup::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_choices.size());
}

QVariant RadioGroup::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Choice &c = m_choices.at(index.row());
    switch (role) {
    case NameRole:
        return c.name;
    case Qt::DisplayRole:
    case LabelRole:
        return c.label;
    case ValueRole:
        return c.value;
    case CheckedRole:
        // A hidden choice may hold the selection, but is never shown as checked.
        return index.row() == m_selected && c.shown;
    case EnabledRole:
        return c.enabled;
    case ShownRole:
        return c.shown;
    case IconRole:
        return c.icon;
    case IconOpacityRole:
        return c.iconOpacity;
    default:
        return {};
    }
}

QHash<int, QByteArray> RadioGroup::roleNames() const
{
    return {
        {NameRole, "name"},
        {LabelRole, "label"},
        {ValueRole, "value"},
        {CheckedRole, "checked"},
        {EnabledRole, "enabled"},
        {ShownRole, "shown"},
        {IconRole, "icon"},
        {IconOpacityRole, "iconOpacity"},
    };
}

void RadioGroup::select(int row)
{
    if (row == m_selected)
        return;
    const int previous = m_selected;
    // The new row is stored before any signal, because views read CheckedRole back while
    // dataChanged() is delivered. Moving from row 0 to row 2 reports row 0 as unchecked, then row
    // 2 as checked; a -1 on either side has no row to report.
    m_selected = row;
    if (previous >= 0)
        rowChanged(previous, {CheckedRole});
    if (row >= 0)
        rowChanged(row, {CheckedRole});
    emit selectionChanged();
}

void RadioGroup::rowChanged(int row, const QList<int> &roles)
{
    const QModelIndex at = index(row);
    emit dataChanged(at, at, roles);
}
