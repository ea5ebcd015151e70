/*
 * Filters the edits of a zone name and writes the kept text straight into the live system data.
 * textEdited() compares the field's text with m_nameText, the last accepted text, through
 * filterEdit(); a real change goes on through textChangeHandler() to updateModel(). init() has to
 * set the zone number before update() loads that zone's name.
 */
#include "views/zones/tqvzonenameeditview.h"

#include "data/model.h"
#include "data/tqvsystemdata.h"
#include "views/zones/tqvzonenamesview.h"

#include <algorithm>

namespace views {

TQVZoneNameEditView::TQVZoneNameEditView(QObject *parent) : TQVModalView(parent)
{
    setTitle(QStringLiteral("Edit Zone Name"));
}

AnalyticsViewData TQVZoneNameEditView::getAnalyticsData() const
{
    return AnalyticsViewData(QStringLiteral("Zone Name Edit"));
}

bool TQVZoneNameEditView::isAllowed(QChar c)
{
    static const QString punctuation = QStringLiteral(",. !@#$%&'()-+=;:/?{}");
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || punctuation.contains(c);
}

QString TQVZoneNameEditView::filterEdit(const QString &oldText, const QString &newText, int maxLength,
                                        int *cursor)
{
    // With maxLength 20, "Den" edited to "Den*2" gives start 3 and end 0; of the inserted "*2"
    // only "2" stays, so the result is "Den2" with the cursor at 4.
    const qsizetype limit = std::min(oldText.size(), newText.size());
    qsizetype start = 0;
    while (start < limit && oldText.at(start) == newText.at(start))
        ++start;
    // Never split a surrogate pair between the kept and the filtered part.
    if (start > 0 && start < newText.size() && newText.at(start - 1).isHighSurrogate())
        --start;
    qsizetype end = 0;
    // The bound limit - start keeps the shared end from overlapping the shared start: from "aa" to
    // "aaa", start is 2 and end 0, which leaves one inserted "a".
    while (end < limit - start && oldText.at(oldText.size() - 1 - end) == newText.at(newText.size() - 1 - end))
        ++end;
    if (end > 0 && end < newText.size() - start && newText.at(newText.size() - end).isLowSurrogate())
        --end;

    const QStringView inserted = QStringView(newText).mid(start, newText.size() - start - end);
    // When the shared parts alone reach maxLength the room is 0: nothing can be added, but a
    // longer stored name is not cut and can still be shortened.
    const qsizetype room = std::max<qsizetype>(0, maxLength - start - end);
    QString kept = newText.left(start);
    for (const QChar c : inserted) {
        if (kept.size() - start >= room)
            break;
        if (isAllowed(c))
            kept.append(c);
    }
    if (cursor)
        *cursor = int(kept.size());
    kept.append(QStringView(newText).right(end));
    return kept;
}

QString TQVZoneNameEditView::textEdited(const QString &text)
{
    // While DONE's send is under way the name sent stays the name shown.
    if (isLoading()) {
        emit nameTextChanged();
        return m_nameText;
    }
    int cursor = 0;
    const QString kept = filterEdit(m_nameText, text, MAX_NAME_LENGTH, &cursor);
    m_editCursorPosition = cursor;
    // If the filter drops everything that was typed, the texts are equal and the screen is not
    // marked as changed.
    if (kept != m_nameText) {
        m_nameText = kept;
        textChangeHandler();
    }
    emit nameTextChanged();
    return kept;
}

void TQVZoneNameEditView::init()
{
    TQVModalView::init();
    if (const ScreenDataPtr screenData = data())
        m_zoneIndex = screenData->value(TQVZoneNamesView::INDEX_FIELD).toInt();
}

void TQVZoneNameEditView::update()
{
    TQVModalView::update();
    m_nameText = Model::systemData ? Model::systemData->getZoneName(m_zoneIndex) : QString();
    m_editCursorPosition = int(m_nameText.size());
    emit nameTextChanged();
}

void TQVZoneNameEditView::updateModel()
{
    if (Model::systemData)
        Model::systemData->setZoneName(m_zoneIndex, m_nameText);
}

void TQVZoneNameEditView::textChangeHandler()
{
    setViewHasChanges(true);
    updateModel();
}

void TQVZoneNameEditView::nameInputEnterHandler()
{
    emit inputFocusReleased();
}

} // namespace views
