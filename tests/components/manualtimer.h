#pragma once

#include "components/tqvtimer.h"

#include <QList>
#include <QPointer>

#include <limits>

// A clock that only moves when the test says so, and the timers that run on
// it. advance() fires every timeout that falls due, in time order, each at
// its own moment, so a handler that re-arms its timer is honoured.
class ManualClock
{
public:
    class Timer final : public TQVTimer
    {
    public:
        Timer(ManualClock *clock, QObject *parent) : TQVTimer(parent), m_clock(clock) {}
        void start(int msec) override
        {
            m_interval = msec;
            m_due = m_clock->now() + msec;
            m_active = true;
        }
        void stop() override { m_active = false; }
        bool isActive() const override { return m_active; }
        int interval() const override { return m_interval; }

    private:
        friend class ManualClock;
        ManualClock *m_clock;
        int m_interval = 0;
        qint64 m_due = 0;
        bool m_active = false;
    };

    qint64 now() const { return m_now; }

    TQVTimer::Factory factory()
    {
        return [this](QObject *parent) {
            auto *timer = new Timer(this, parent);
            m_timers.append(timer);
            return timer;
        };
    }

    void advance(qint64 msec)
    {
        const qint64 end = m_now + msec;
        for (;;) {
            Timer *next = nullptr;
            for (const QPointer<Timer> &timer : std::as_const(m_timers)) {
                if (timer && timer->m_active && timer->m_due <= end
                    && (!next || timer->m_due < next->m_due))
                    next = timer;
            }
            if (!next)
                break;
            m_now = next->m_due;
            next->m_due = m_now + next->m_interval;
            if (next->isSingleShot())
                next->m_active = false;
            emit next->timeout();
        }
        m_now = end;
    }

    int activeTimers() const
    {
        int count = 0;
        for (const QPointer<Timer> &timer : m_timers)
            count += timer && timer->m_active;
        return count;
    }

private:
    qint64 m_now = 0;
    QList<QPointer<Timer>> m_timers;
};
