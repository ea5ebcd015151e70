#pragma once

#include "components/tqvtimer.h"
#include "data/optionitem.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The up and down stepper of the setting screens. It steps through an ordered
// list of options, one per press, and repeats faster while a button is held.
// It shows no value itself: after every step it raises change(), also when the
// selection did not move, and the screen reads selectedValue / selectedItem.
//
// Its look (ValueStepper.qml) calls pressUp() / pressDown() when a button goes
// down and release() when it comes up; the stepper also ends the repeat on any
// release anywhere in the application.
class TQVSetPointEditor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // A list of option items (OptionItem, or records with "label" and "value"),
    // or null for none.
    Q_PROPERTY(QVariant dataProvider READ dataProviderVariant WRITE setDataProviderVariant NOTIFY dataProviderChanged)
    Q_PROPERTY(QVariant selectedValue READ selectedValue WRITE setSelectedValue NOTIFY selectionChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItemVariant NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool wrapValues READ wrapValues WRITE setWrapValues NOTIFY wrapValuesChanged)
    Q_PROPERTY(bool repeating READ isRepeating NOTIFY repeatingChanged)
    // True for the temperature stepper, whose look gives its up button the red
    // and its down button the blue arrow look.
    Q_PROPERTY(bool temperatureLook READ temperatureLook CONSTANT)
public:
    using Options = QList<OptionItem>;

    static constexpr int REPEAT_START_INTERVAL = 500;
    static constexpr int REPEAT_INTERVAL_STEP = 50;
    static constexpr int REPEAT_MIN_INTERVAL = 150;

    explicit TQVSetPointEditor(QObject *parent = nullptr);
    ~TQVSetPointEditor() override;

    // Stores the list and selects its first option (nothing when empty).
    void setDataProvider(const Options &options);
    // No list at all: nothing selected, and selecting does nothing.
    void clearDataProvider();
    const std::optional<Options> &dataProvider() const { return m_options; }

    // The selected option's value when it has one, else its label when it has
    // one, else none (an invalid QVariant); none when nothing is selected.
    QVariant selectedValue() const;
    // Selects the first option whose value equals `value`, else the first whose
    // label does (loose equality, see looselyEqual); else keeps the selection.
    void setSelectedValue(const QVariant &value);

    std::optional<OptionItem> selectedItem() const;
    // The selected option's label; empty when nothing is selected.
    QString selectedLabel() const;
    int selectedIndex() const;
    // A position outside the list clears the selection; with no list, nothing.
    void setSelectedIndex(int index);

    bool wrapValues() const { return m_wrapValues; }
    void setWrapValues(bool wrap);

    bool temperatureLook() const { return m_temperatureLook; }

    Q_INVOKABLE void selectNextItem();
    Q_INVOKABLE void selectPreviousItem();

    // Press and hold: one step at once, then steps after 450 ms, 400 ms, ...
    // shrinking by 50 ms per step down to every 150 ms, until release().
    Q_INVOKABLE void pressUp();
    Q_INVOKABLE void pressDown();
    Q_INVOKABLE void release();
    // One step and its change(), without repeating: the accessibility press
    // action of the up and down buttons.
    Q_INVOKABLE void stepUp();
    Q_INVOKABLE void stepDown();
    bool isRepeating() const { return m_timer != nullptr; }

    // The repeat timer's maker (a system timer unless set); for tests.
    void setTimerFactory(TQVTimer::Factory factory);

    // Numbers compare as numbers, texts exactly; a number and a text are equal
    // when the text is a decimal number of that value ("22.0" and 22).
    static bool looselyEqual(const QVariant &a, const QVariant &b);

signals:
    // After every step of a press or of its repeat.
    void change();
    void dataProviderChanged();
    void selectionChanged();
    void wrapValuesChanged();
    void repeatingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool m_temperatureLook = false;

private:
    QVariant dataProviderVariant() const;
    void setDataProviderVariant(const QVariant &value);
    QVariant selectedItemVariant() const;

    void select(int index);
    void press(int direction);
    void step();
    void moveAndNotify(int direction);
    void tick();
    void stopRepeat();

    std::optional<Options> m_options;
    int m_selected = -1;
    bool m_wrapValues = true;

    TQVTimer::Factory m_timerFactory;
    QPointer<TQVTimer> m_timer;
    int m_direction = 0;
    int m_interval = REPEAT_START_INTERVAL;
};
