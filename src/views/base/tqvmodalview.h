#pragma once

#include "views/base/tqvview.h"

namespace views {

// The editing screen: CANCEL and DONE. It takes a restore copy of the system
// record when it is pushed (or replaces another screen that returns none);
// CANCEL and the device back key put that copy back; DONE sends pending
// edits and pops one screen, or without edits pops to the first screen.
class TQVModalView : public views::TQVView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

public:
    explicit TQVModalView(QObject *parent = nullptr);

protected:
    // Labels from the bundle ("cancel", "done", upper-cased), then initRestorePoint().
    void init() override;
    // A deep copy of the system record, unless the screen found a returned object.
    void initRestorePoint();
    // Restore copy back; the stack's own back follows.
    void backKeyPressedHandler(BackKeyEvent &event) override;
    // CANCEL: restore copy back, then pop one screen.
    void backClickHandler() override;
    // DONE: with edits, send them; without, pop to the first screen.
    void doneClickHandler() override;
    // The base's, then pop one screen.
    void syncSystemDataCompleteHandler(const MySolvaneEvent &event) override;
    // The base's (pop-up), then pop one screen.
    void syncSystemDataErrorHandler(const MySolvaneEvent &event) override;

    // Clears viewHasChanges, marks the model changed and starts the send.
    void sendChanges();
};

} // namespace views
