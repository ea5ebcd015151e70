#pragma once

#include "components/choosermodel.h"
#include "components/tqvtimer.h"
#include "views/base/tqvmodalview.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace views {

// The main screen: the selected location, system and zone with their
// temperatures, modes, set points, hold and equipment activity. HOLD/RESUME
// is written to the service at once; a repeating timer synchronises whenever
// the data has aged. A tap on the header opens a drop-down of the other
// locations and systems and of the status time (a tap there synchronises);
// the location, system and zone are picked from a chooser grid. The bottom
// buttons open the setup menu and the mode, fan and set point screens.
//
// Its layout (TQVHomeViewPage.qml) binds to the properties below and calls the
// Q_INVOKABLE entry points; everything it shows is worked out here.
class TQVHomeView : public views::TQVModalView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are created by the screen navigator")

    // The frame's back and done buttons (always hidden here).
    Q_PROPERTY(bool backButtonVisible READ backButtonVisible NOTIFY displayChanged)
    Q_PROPERTY(bool doneButtonVisible READ doneButtonVisible NOTIFY displayChanged)

    Q_PROPERTY(QString locationText READ locationText NOTIFY displayChanged)
    Q_PROPERTY(QString systemText READ systemText NOTIFY displayChanged)
    Q_PROPERTY(bool zoneButtonVisible READ zoneButtonVisible NOTIFY displayChanged)
    Q_PROPERTY(QString zoneButtonLabel READ zoneButtonLabel NOTIFY displayChanged)
    Q_PROPERTY(QString oatText READ oatText NOTIFY displayChanged)
    // The indoor temperature, split by the layout's FloatingPointLabel.
    Q_PROPERTY(QString iatText READ iatText NOTIFY displayChanged)
    Q_PROPERTY(int indoorTempGap READ indoorTempGap NOTIFY displayChanged)
    Q_PROPERTY(QString units READ units NOTIFY displayChanged)
    Q_PROPERTY(QString modeText READ modeText NOTIFY displayChanged)
    Q_PROPERTY(QString fanText READ fanText NOTIFY displayChanged)
    Q_PROPERTY(QString activityText READ activityText NOTIFY displayChanged)
    Q_PROPERTY(bool activityVisible READ activityVisible NOTIFY displayChanged)
    Q_PROPERTY(QString heatText READ heatText NOTIFY displayChanged)
    Q_PROPERTY(QString coolText READ coolText NOTIFY displayChanged)
    Q_PROPERTY(bool heatLabelVisible READ heatLabelVisible NOTIFY displayChanged)
    Q_PROPERTY(bool coolLabelVisible READ coolLabelVisible NOTIFY displayChanged)
    Q_PROPERTY(bool heatIconVisible READ heatIconVisible NOTIFY displayChanged)
    Q_PROPERTY(bool coolIconVisible READ coolIconVisible NOTIFY displayChanged)
    Q_PROPERTY(bool fanIconVisible READ fanIconVisible NOTIFY displayChanged)
    Q_PROPERTY(QString humidityText READ humidityText NOTIFY displayChanged)
    Q_PROPERTY(QString holdButtonLabel READ holdButtonLabel NOTIFY displayChanged)
    Q_PROPERTY(bool holdButtonEnabled READ holdButtonEnabled NOTIFY displayChanged)
    Q_PROPERTY(bool holdButtonVisible READ holdButtonVisible NOTIFY displayChanged)
    Q_PROPERTY(bool heatButtonEnabled READ heatButtonEnabled NOTIFY displayChanged)
    Q_PROPERTY(bool coolButtonEnabled READ coolButtonEnabled NOTIFY displayChanged)
    // The mode and fan screens edit the system record: off while there is none.
    Q_PROPERTY(bool modeButtonEnabled READ modeButtonEnabled NOTIFY displayChanged)
    Q_PROPERTY(bool fanButtonEnabled READ fanButtonEnabled NOTIFY displayChanged)
    // The brand code whose logo shows ("brisdale", ...), or "" for none.
    Q_PROPERTY(QString brandImage READ brandImage NOTIFY displayChanged)

    // The drop-down (state "location").
    Q_PROPERTY(bool statusPopupVisible READ statusPopupVisible NOTIFY currentStateChanged)
    Q_PROPERTY(QString currentLocationLabel READ currentLocationLabel NOTIFY displayChanged)
    Q_PROPERTY(bool currentLocationVisible READ currentLocationVisible NOTIFY displayChanged)
    Q_PROPERTY(QString currentSystemLabel READ currentSystemLabel NOTIFY displayChanged)
    Q_PROPERTY(bool currentSystemVisible READ currentSystemVisible NOTIFY displayChanged)
    Q_PROPERTY(QString statusTimeLabel READ statusTimeLabel NOTIFY displayChanged)
    Q_PROPERTY(bool statusTimeVisible READ statusTimeVisible NOTIFY displayChanged)

    // The chooser (state "targetSelection"): its cells, the items being the
    // locations, systems or zones (value: the location or system index, or
    // the zone id). No items while the chooser is closed.
    Q_PROPERTY(bool targetListVisible READ targetListVisible NOTIFY currentStateChanged)
    Q_PROPERTY(ChooserModel *targetList READ targetList CONSTANT)
    Q_PROPERTY(QString targetSelectionMode READ targetSelectionMode NOTIFY displayChanged)

    Q_PROPERTY(QString nextAction READ nextAction NOTIFY displayChanged)

public:
    static inline const QString STATE_LOCATION = QStringLiteral("location");
    static inline const QString STATE_TARGET_SELECTION = QStringLiteral("targetSelection");

    static inline const QString ACTION_PUSH_MENU_VIEW = QStringLiteral("pushMenuView");
    static inline const QString ACTION_SET_DEFAULT_STATE = QStringLiteral("setDefaultState");
    static inline const QString ACTION_CHOOSE_LOCATION = QStringLiteral("chooseLocation");
    static inline const QString ACTION_CHOOSE_SYSTEM = QStringLiteral("chooseSystem");

    static inline const QString TARGET_LOCATIONS = QStringLiteral("locations");
    static inline const QString TARGET_SYSTEMS = QStringLiteral("systems");
    static inline const QString TARGET_ZONES = QStringLiteral("zones");

    // Screen kinds this screen pushes.
    static inline const QString MENU_VIEW = QStringLiteral("TQVMenuView");
    static inline const QString MODE_VIEW = QStringLiteral("TQVModeView");
    static inline const QString FAN_VIEW = QStringLiteral("TQVFanView");
    static inline const QString SETPOINT_VIEW = QStringLiteral("TQVSetpointView");

    // Brand codes that have a logo.
    static const QStringList BRAND_LOGOS;

    explicit TQVHomeView(QObject *parent = nullptr);
    ~TQVHomeView() override;

    // Synchronises when the data has aged past Model::DATA_EXPIRATION.
    // Run by each tick of the poll and by the application after a session
    // refresh while this screen is on top.
    Q_INVOKABLE void refreshData();
    // Sends pending edits or reloads the system; the pending action runs when
    // it ends. Does nothing while "loading".
    void syncData();

    AnalyticsViewData getAnalyticsData() const override;

    // Taps from the layout.
    Q_INVOKABLE void holdClicked() { holdClickHandler(); }
    Q_INVOKABLE void headerClicked() { locationClickHandler(); }
    Q_INVOKABLE void currentLocationClicked() { currentLocationClickHandler(); }
    Q_INVOKABLE void currentSystemClicked() { currentSystemClickHandler(); }
    Q_INVOKABLE void zoneClicked() { zoneClickHandler(); }
    // A pick in the chooser, by the cell's row; a blank cell picks nothing.
    Q_INVOKABLE void targetListClicked(int row) { targetListClickHandler(row); }
    Q_INVOKABLE void statusTimeClicked() { syncClickHandler(); }
    Q_INVOKABLE void setupClicked();
    Q_INVOKABLE void modeClicked();
    Q_INVOKABLE void fanClicked();
    Q_INVOKABLE void heatClicked();
    Q_INVOKABLE void coolClicked();

    QString nextAction() const { return m_nextAction; }
    // The poll's timer (from services()); null before init() ran.
    TQVTimer *refreshTimer() const { return m_refreshTimer; }

    bool backButtonVisible() const { return m_backButtonVisible; }
    bool doneButtonVisible() const { return m_doneButtonVisible; }
    QString locationText() const { return m_locationText; }
    QString systemText() const { return m_systemText; }
    bool zoneButtonVisible() const { return m_zoneButtonVisible; }
    QString zoneButtonLabel() const { return m_zoneButtonLabel; }
    QString oatText() const { return m_oatText; }
    QString iatText() const { return m_iatText; }
    int indoorTempGap() const { return m_indoorTempGap; }
    QString units() const { return m_units; }
    QString modeText() const { return m_modeText; }
    QString fanText() const { return m_fanText; }
    QString activityText() const { return m_activityText; }
    bool activityVisible() const { return m_activityVisible; }
    QString heatText() const { return m_heatText; }
    QString coolText() const { return m_coolText; }
    bool heatLabelVisible() const { return m_heatLabelVisible; }
    bool coolLabelVisible() const { return m_coolLabelVisible; }
    bool heatIconVisible() const { return m_heatIconVisible; }
    bool coolIconVisible() const { return m_coolIconVisible; }
    bool fanIconVisible() const { return m_fanIconVisible; }
    QString humidityText() const { return m_humidityText; }
    QString holdButtonLabel() const { return m_holdButtonLabel; }
    bool holdButtonEnabled() const { return m_holdButtonEnabled; }
    bool holdButtonVisible() const { return m_holdButtonVisible; }
    bool heatButtonEnabled() const { return m_heatButtonEnabled; }
    bool coolButtonEnabled() const { return m_coolButtonEnabled; }
    bool modeButtonEnabled() const { return m_modeButtonEnabled; }
    bool fanButtonEnabled() const { return m_fanButtonEnabled; }
    QString brandImage() const { return m_brandImage; }

    bool statusPopupVisible() const { return currentState() == STATE_LOCATION; }
    QString currentLocationLabel() const { return m_currentLocationLabel; }
    bool currentLocationVisible() const { return m_currentLocationVisible; }
    QString currentSystemLabel() const { return m_currentSystemLabel; }
    bool currentSystemVisible() const { return m_currentSystemVisible; }
    QString statusTimeLabel() const { return m_statusTimeLabel; }
    bool statusTimeVisible() const { return m_statusTimeVisible; }

    bool targetListVisible() const { return currentState() == STATE_TARGET_SELECTION; }
    ChooserModel *targetList() const { return m_targetList; }
    QString targetSelectionMode() const { return m_targetSelectionMode; }

signals:
    void displayChanged();

protected:
    void init() override;
    void update() override;
    // Synchronises first when edits are pending or the data has aged.
    void setDefaultState() override;
    void setActiveState() { setDefaultState(); }
    void handleNextAction();
    // Stops the poll for good.
    void destroy();
    void removedHandler() override { destroy(); }

    // Puts the restore copy back, unless edits are waiting to be written:
    // those would otherwise be replaced by an older record and then sent.
    void backKeyPressedHandler(BackKeyEvent &event) override;
    void menuKeyPressedHandler() override { menuClickHandler(); }

    void holdClickHandler();
    void locationClickHandler();
    void currentLocationClickHandler();
    void currentSystemClickHandler();
    void zoneClickHandler();
    void targetListClickHandler(int row);
    void syncClickHandler();
    void menuClickHandler();
    void navButtonClickHandler(const QString &kind, const QString &setpointMode = QString());

private:
    void currentStateChangeHandler();
    void handleRefreshTimer();
    void syncDataCompleteHandler();
    void syncDataErrorHandler();
    void loadCompleteHandler();
    void loadErrorHandler();
    void openTargetSelection(const QString &mode);
    void chooseTarget(const QString &mode, const QString &pendingAction);

    // The steps of update(). Each returns false when a record it needs is
    // absent, unless `placeholders` is set: then it shows "--" for what it
    // cannot read and disables the controls that need the record.
    bool validateZoneIndex();
    bool updateLocation();
    bool updateZone(bool placeholders);
    bool updateTemps(bool placeholders);
    bool updateSetpoints(bool placeholders);
    bool updateEquipType(bool placeholders);
    bool updateBrand(bool placeholders);
    void updateLocationDropdown();
    void updateStatus(bool placeholders);
    void updateTargetSelectionList();

    QPointer<TQVTimer> m_refreshTimer;
    QString m_nextAction;
    QString m_targetSelectionMode = TARGET_ZONES;

    bool m_backButtonVisible = false;
    bool m_doneButtonVisible = false;
    QString m_locationText;
    QString m_systemText;
    bool m_zoneButtonVisible = false;
    QString m_zoneButtonLabel;
    QString m_oatText;
    QString m_iatText;
    int m_indoorTempGap = -5;
    QString m_units = QStringLiteral("f");
    QString m_modeText;
    QString m_fanText;
    QString m_activityText;
    bool m_activityVisible = true;
    QString m_heatText;
    QString m_coolText;
    bool m_heatLabelVisible = true;
    bool m_coolLabelVisible = true;
    bool m_heatIconVisible = false;
    bool m_coolIconVisible = false;
    bool m_fanIconVisible = false;
    QString m_humidityText;
    QString m_holdButtonLabel = QStringLiteral("HOLD");
    bool m_holdButtonEnabled = false;
    bool m_holdButtonVisible = true;
    bool m_heatButtonEnabled = false;
    bool m_coolButtonEnabled = false;
    bool m_modeButtonEnabled = true;
    bool m_fanButtonEnabled = true;
    QString m_brandImage;
    // The location and system whose values the screen shows; none at first.
    int m_shownLocation = -1;
    int m_shownSystem = -1;

    QString m_currentLocationLabel;
    bool m_currentLocationVisible = false;
    QString m_currentSystemLabel;
    bool m_currentSystemVisible = false;
    QString m_statusTimeLabel;
    bool m_statusTimeVisible = false;

    ChooserModel *m_targetList;
};

} // namespace views
