#pragma once

#include <QString>

namespace views {

class ScreenNavigator;

// The sign-out of the setup screens (the setup menu's sign-out tile and the
// service-address screen's done). Outside demo mode the session is deleted
// at the service without waiting for the outcome and the model forgets its
// unsent edits; in demo mode nothing is sent. Then the stack is popped to
// its first screen, which the sign-in screen replaces in one step, handed
// {preventAutoLogon: true} so that it does not sign in by itself.
class SetupSignOut
{
public:
    // The screen kind of the sign-in screen.
    static inline const QString LOGIN_VIEW = QStringLiteral("LoginViewScrolling");

    enum class StoredUser {
        Forget, // "username" and "password" emptied, "remember" "false"
        Keep,   // the stored items stay as they are
    };

    static void signOut(ScreenNavigator *navigator, StoredUser storedUser);
};

} // namespace views
