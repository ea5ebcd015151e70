#pragma once

#include "views/base/tqvmodalview.h"

namespace views {

// The settings screen whose back saves: BACK (button or device key) sends
// pending edits and pops one screen; DONE sends them and ends on the first
// screen. The restore copy is taken as on every editing screen, but neither
// back action uses it.
class TQVModalBackView : public views::TQVModalView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

public:
    explicit TQVModalBackView(QObject *parent = nullptr);

protected:
    // TQVModalView's init, then the back label "BACK".
    void init() override;
    // Cancels the stack's own back, then does what BACK does.
    void backKeyPressedHandler(BackKeyEvent &event) override;
    // With edits: send them (isBackNavigation set); without: pop one screen.
    void backClickHandler() override;
    // Pop one screen; unless the send came from back, then pop to the first.
    void syncSystemDataCompleteHandler(const MySolvaneEvent &event) override;
    void syncSystemDataErrorHandler(const MySolvaneEvent &event) override;

    bool isBackNavigation() const { return m_isBackNavigation; }

private:
    bool m_isBackNavigation = false;
};

} // namespace views
