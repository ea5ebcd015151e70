/*
 * Steps a selection through a list of options, once per call or repeatedly while a button is held.
 * press() steps at once and then starts a timer; each tick() steps again and restarts it with a
 * period that shrinks to a minimum, until stopRepeat() ends the run. Moves by index, value or step
 * go through select(), which emits selectionChanged() only when the index differs, while change()
 * comes from stepping alone. Replacing the list sets the selection directly and signals it
 * regardless.
 */
#include "components/tqvsetpointeditor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJSValue>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Bool is not among these types, so a true or false does not take the numeric path of
// looselyEqual().
bool isNumber(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QString;
}

// A decimal number as a text: digits with at most one point, optionally signed.
std::optional<double> decimalValue(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QVariant unwrapJs(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<QJSValue>())
        return v.value<QJSValue>().toVariant();
    return v;
}

// One option from QML or C++: an OptionItem, or a record with "label" and "value".
OptionItem toOption(const QVariant &element)
{
    const QVariant v = unwrapJs(element);
    if (v.metaType() == QMetaType::fromType<OptionItem>())
        return v.value<OptionItem>();
    // A key the record lacks leaves its field as OptionItem made it, and an element of any other
    // kind yields an untouched item, so the list keeps its length and positions.
    OptionItem item;
    auto fromMap = [&item](const auto &map) {
        if (map.contains(QStringLiteral("label")))
            item.label = map.value(QStringLiteral("label")).toString();
        if (map.contains(QStringLiteral("value")))
            item.value = map.value(QStringLiteral("value"));
    };
    if (v.metaType().id() == QMetaType::QVariantMap)
        fromMap(v.toMap());
    else if (v.metaType().id() == QMetaType::QVariantHash)
        fromMap(v.toHash());
    else if (QObject *object = v.value<QObject *>()) {
        const QVariant label = object->property("label");
        if (label.isValid())
            item.label = label.toString();
        item.value = object->property("value");
    }
    return item;
}

bool hasValue(const QVariant &v)
{
    return v.isValid() && !v.isNull();
}

} // namespace

// The list starts empty but present, which differs from having no list at all as after
// clearDataProvider().
TQVSetPointEditor::TQVSetPointEditor(QObject *parent)
    : QObject(parent), m_options(Options())
{
}

TQVSetPointEditor::~TQVSetPointEditor()
{
    // The timer is a child and goes with the stepper; only the
    // application-wide release listener must not outlive it.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void TQVSetPointEditor::setDataProvider(const Options &options)
{
    m_options = options;
    emit dataProviderChanged();
    // A new list is a new selection even at the same position.
    m_selected = options.isEmpty() ? -1 : 0;
    emit selectionChanged();
}

void TQVSetPointEditor::clearDataProvider()
{
    m_options.reset();
    emit dataProviderChanged();
    m_selected = -1;
    emit selectionChanged();
}

QVariant TQVSetPointEditor::dataProviderVariant() const
{
    if (!m_options)
        return QVariant();
    return QVariant::fromValue(*m_options);
}

void TQVSetPointEditor::setDataProviderVariant(const QVariant &value)
{
    const QVariant v = unwrapJs(value);
    if (!hasValue(v)) {
        clearDataProvider();
        return;
    }
    if (v.metaType() == QMetaType::fromType<Options>()) {
        setDataProvider(v.value<Options>());
        return;
    }
    Options options;
    // A value that does not convert to a list gives an empty one, so the editor ends up with no
    // options and no selection.
    const QVariantList list = v.toList();
    options.reserve(list.size());
    for (const QVariant &element : list)
        options.append(toOption(element));
    setDataProvider(options);
}

QVariant TQVSetPointEditor::selectedValue() const
{
    const std::optional<OptionItem> item = selectedItem();
    if (!item)
        return QVariant();
    // An option without a value stands for its label, so a list of bare labels still gives usable
    // values.
    if (hasValue(item->value))
        return item->value;
    if (!item->label.isNull())
        return item->label;
    return QVariant();
}

void TQVSetPointEditor::setSelectedValue(const QVariant &value)
{
    if (!m_options)
        return;
    const QVariant wanted = unwrapJs(value);
    const Options &options = *m_options;
    // The whole list is searched by value before any label is tried. With label "2" on value 1
    // first and label "x" on value 2 second, asking for "2" selects the second option. No match
    // leaves the selection as it was.
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (hasValue(options.at(i).value) && looselyEqual(options.at(i).value, wanted)) {
            select(int(i));
            return;
        }
    }
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (!options.at(i).label.isNull() && looselyEqual(options.at(i).label, wanted)) {
            select(int(i));
            return;
        }
    }
}

std::optional<OptionItem> TQVSetPointEditor::selectedItem() const
{
    // The range test also covers setDataProvider() while dataProviderChanged() is delivered: the
    // old index 5 against a new list of 3 reads as no selection.
    if (!m_options || m_selected < 0 || m_selected >= m_options->size())
        return std::nullopt;
    return m_options->at(m_selected);
}

QString TQVSetPointEditor::selectedLabel() const
{
    const std::optional<OptionItem> item = selectedItem();
    return item ? item->label : QString();
}

QVariant TQVSetPointEditor::selectedItemVariant() const
{
    const std::optional<OptionItem> item = selectedItem();
    return item ? QVariant::fromValue(*item) : QVariant();
}

int TQVSetPointEditor::selectedIndex() const
{
    return selectedItem() ? m_selected : -1;
}

void TQVSetPointEditor::setSelectedIndex(int index)
{
    if (!m_options)
        return;
    // An index out of range clears the selection, unlike an unmatched value in setSelectedValue().
    select(index >= 0 && index < m_options->size() ? index : -1);
}

void TQVSetPointEditor::setWrapValues(bool wrap)
{
    if (m_wrapValues == wrap)
        return;
    m_wrapValues = wrap;
    emit wrapValuesChanged();
}

void TQVSetPointEditor::select(int index)
{
    if (m_selected == index)
        return;
    m_selected = index;
    emit selectionChanged();
}

void TQVSetPointEditor::selectNextItem()
{
    // Without a selection there is nothing to step from, so stepping does not pick a first option
    // by itself.
    const int current = selectedIndex();
    if (current < 0)
        return;
    const int last = int(m_options->size()) - 1;
    int next = current + 1;
    // From index 2 of three options, next becomes 3 and turns into 0 when wrapping; otherwise it
    // stays at 2 and select() emits nothing.
    if (next > last)
        next = m_wrapValues ? 0 : last;
    select(next);
}

void TQVSetPointEditor::selectPreviousItem()
{
    const int current = selectedIndex();
    if (current < 0)
        return;
    const int last = int(m_options->size()) - 1;
    int previous = current - 1;
    if (previous < 0)
        previous = m_wrapValues ? last : 0;
    select(previous);
}

void TQVSetPointEditor::pressUp()
{
    press(+1);
}

void TQVSetPointEditor::pressDown()
{
    press(-1);
}

void TQVSetPointEditor::stepUp()
{
    moveAndNotify(+1);
}

void TQVSetPointEditor::stepDown()
{
    moveAndNotify(-1);
}

void TQVSetPointEditor::press(int direction)
{
    // Ends a repeat still running, so a second press replaces the first timer instead of adding
    // another.
    stopRepeat();
    m_direction = direction;
    m_interval = REPEAT_START_INTERVAL;
    // A release anywhere in the application ends the repeat, not only one on
    // the button that was pressed.
    QCoreApplication *app = QCoreApplication::instance();
    if (app)
        app->installEventFilter(this);
    m_timer = m_timerFactory ? m_timerFactory(this) : TQVTimer::createSystemTimer(this);
    connect(m_timer, &TQVTimer::timeout, this, &TQVSetPointEditor::tick);
    emit repeatingChanged();
    // step() runs handlers that may call release() or press() again, which drops this timer or
    // puts another in its place. The guarded copy lets the code below start the timer only if it
    // is still the current one.
    QPointer<TQVTimer> timer = m_timer;
    step();
    // A change handler may have released (or pressed again) meanwhile.
    if (timer && m_timer == timer)
        m_timer->start(m_interval);
}

void TQVSetPointEditor::tick()
{
    // Same guard as in press(): the step may end this repeat or begin another.
    QPointer<TQVTimer> timer = m_timer;
    if (!timer)
        return;
    step();
    // The next tick comes the new period after this step.
    if (timer && m_timer == timer)
        m_timer->start(m_interval);
}

void TQVSetPointEditor::step()
{
    // Shortened before the move, so the wait after the first step is already one
    // REPEAT_INTERVAL_STEP below REPEAT_START_INTERVAL, and it never falls under
    // REPEAT_MIN_INTERVAL.
    m_interval = std::max(REPEAT_MIN_INTERVAL, m_interval - REPEAT_INTERVAL_STEP);
    moveAndNotify(m_direction);
}

void TQVSetPointEditor::moveAndNotify(int direction)
{
    if (direction > 0)
        selectNextItem();
    else
        selectPreviousItem();
    // Emitted even when the selection stayed put, as at the end of a list that does not wrap.
    emit change();
}

void TQVSetPointEditor::release()
{
    stopRepeat();
}

void TQVSetPointEditor::stopRepeat()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (!m_timer)
        return;
    TQVTimer *timer = m_timer;
    // Cleared before anything is signalled, so press() and tick() see that their timer is no
    // longer current and do not restart it.
    m_timer = nullptr;
    timer->stop();
    timer->disconnect(this);
    // Deletion is deferred because this can run inside the timer's own timeout, when a change()
    // handler called from tick() releases the button.
    timer->deleteLater();
    emit repeatingChanged();
}

bool TQVSetPointEditor::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only watches: the base class returns false, so the release still reaches the
    // control it was meant for.
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletRelease:
        if (m_timer)
            stopRepeat();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TQVSetPointEditor::setTimerFactory(TQVTimer::Factory factory)
{
    // Used from the next press on; a timer already running is kept.
    m_timerFactory = std::move(factory);
}

bool TQVSetPointEditor::looselyEqual(const QVariant &a, const QVariant &b)
{
    // A missing or null value equals nothing, not even another null.
    if (!hasValue(a) || !hasValue(b))
        return false;
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    // Two texts must match exactly, so "1" differs from "1.0", although the number 1 equals both
    // through the decimal branch below.
    if (isText(a) && isText(b))
        return a.toString() == b.toString();
    if (isNumber(a) && isText(b)) {
        const std::optional<double> value = decimalValue(b.toString());
        return value && *value == a.toDouble();
    }
    // Swapping the arguments lands in the number-and-text branch above, so the recursion goes one
    // level deep.
    if (isText(a) && isNumber(b))
        return looselyEqual(b, a);
    return a == b;
}
