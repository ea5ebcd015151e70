<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>content</name>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="error2">
        <source>The service could not be reached or refused the request. Please try again.</source>
        <translation>The service could not be reached or refused the request. Please try again.</translation>
    </message>
    <message id="error3">
        <source>Please enter your user name and password.</source>
        <translation>Please enter your user name and password.</translation>
    </message>
    <message id="error4">
        <source>Your account is locked. Please reset your password.</source>
        <translation>Your account is locked. Please reset your password.</translation>
    </message>
    <message id="error5">
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message id="error8">
        <source>None of your locations has a thermostat yet.</source>
        <translation>None of your locations has a thermostat yet.</translation>
    </message>
    <message id="wake">
        <source>Wake</source>
        <translation>Wake</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="eve">
        <source>Evening</source>
        <translation>Evening</translation>
    </message>
    <message id="sleep">
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message id="activityUnknown">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="on">
        <source>On</source>
        <translation>On</translation>
    </message>
    <message id="heat">
        <source>Heat</source>
        <translation>Heat</translation>
    </message>
    <message id="cool">
        <source>Cool</source>
        <translation>Cool</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="eheat">
        <source>Emergency heat</source>
        <translation>Emergency heat</translation>
    </message>
    <message id="hold">
        <source>Hold</source>
        <translation>Hold</translation>
    </message>
    <message id="holduntil1">
        <source>Hold until</source>
        <translation>Hold until</translation>
    </message>
    <message id="about2">
        <source>© My Tarsel. All rights reserved.</source>
        <translation>© My Tarsel. All rights reserved.</translation>
    </message>
    <message id="statusTimestampLabel">
        <source>Last updated</source>
        <translation>Last updated</translation>
    </message>
    <message id="locationMenu.locationFormat">
        <source>Location: {0}</source>
        <translation>Location: {0}</translation>
    </message>
    <message id="locationMenu.systemFormat">
        <source>System: {0}</source>
        <translation>System: {0}</translation>
    </message>
    <message id="zoneStatus.lat.format">
        <source>Leaving air: {0}</source>
        <translation>Leaving air: {0}</translation>
    </message>
    <message id="temperatureUnitsTitleUnitsF">
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message id="temperatureUnitsTitleUnitsC">
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message id="blankNumber">
        <source>--</source>
        <translation>--</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message id="med">
        <source>Medium</source>
        <translation>Medium</translation>
    </message>
    <message id="high">
        <source>High</source>
        <translation>High</translation>
    </message>
    <message id="zoneMenu.brightness">
        <source>Screen Brightness</source>
        <translation>Screen Brightness</translation>
    </message>
    <message id="zoneMenu.status">
        <source>Zone Status</source>
        <translation>Zone Status</translation>
    </message>
    <message id="zoneMenu.names">
        <source>Zone Names</source>
        <translation>Zone Names</translation>
    </message>
    <message id="zoneStatus.heading">
        <source>Current conditions by zone</source>
        <translation>Current conditions by zone</translation>
    </message>
    <message id="zoneStatus.columns">
        <source>Zone / Temperature / Damper</source>
        <translation>Zone / Temperature / Damper</translation>
    </message>
    <message id="humidity.indoor">
        <source>Indoor Humidity</source>
        <translation>Indoor Humidity</translation>
    </message>
    <message id="humidity.humidify">
        <source>Humidify</source>
        <translation>Humidify</translation>
    </message>
    <message id="humidity.dehumidify">
        <source>Dehumidify</source>
        <translation>Dehumidify</translation>
    </message>
    <message id="sounds.type">
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="sounds.volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="sounds.beep">
        <source>Beep</source>
        <translation>Beep</translation>
    </message>
    <message id="sounds.click1">
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message id="sounds.click2">
        <source>Click 2</source>
        <translation>Click 2</translation>
    </message>
    <message id="reminders.filter">
        <source>Filter Usage:</source>
        <translation>Filter Usage:</translation>
    </message>
    <message id="reminders.service">
        <source>Next Service In:</source>
        <translation>Next Service In:</translation>
    </message>
</context>
</TS>
