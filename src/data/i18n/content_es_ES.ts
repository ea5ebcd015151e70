<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <extracomment>The button that closes a message</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Upper-cased on the button that leaves an editing screen, putting back what was changed on it</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <extracomment>Upper-cased on the button that ends a screen, keeping what was changed on it</extracomment>
        <translation>Listo</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <extracomment>Upper-cased on the button that goes back one screen</extracomment>
        <translation>Atrás</translation>
    </message>
    <message id="error2">
        <source>The service could not be reached or refused the request. Please try again.</source>
        <extracomment>Message after a request that failed or that the service refused</extracomment>
        <translation>No se pudo contactar con el servicio o este rechazó la solicitud. Inténtelo de nuevo.</translation>
    </message>
    <message id="error3">
        <source>Please enter your user name and password.</source>
        <extracomment>Sign-in message: a field is empty, or the service did not accept the user name and password</extracomment>
        <translation>Introduzca su nombre de usuario y su contraseña.</translation>
    </message>
    <message id="error4">
        <source>Your account is locked. Please reset your password.</source>
        <extracomment>Sign-in message: too many failed attempts locked the account</extracomment>
        <translation>Su cuenta está bloqueada. Restablezca su contraseña.</translation>
    </message>
    <message id="error5">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Sign-in message: it failed before a request could be sent</extracomment>
        <translation>Se ha producido un error. Inténtelo de nuevo.</translation>
    </message>
    <message id="error8">
        <source>None of your locations has a thermostat yet.</source>
        <extracomment>Sign-in message: the account has no location with a thermostat to show</extracomment>
        <translation>Ninguna de sus ubicaciones tiene todavía un termostato.</translation>
    </message>
    <message id="wake">
        <source>Wake</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: from waking up</extracomment>
        <translation>Despertar</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the day, usually away</extracomment>
        <translation>Día</translation>
    </message>
    <message id="eve">
        <source>Evening</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the evening at home</extracomment>
        <translation>Tarde</translation>
    </message>
    <message id="sleep">
        <source>Sleep</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the night</extracomment>
        <translation>Dormir</translation>
    </message>
    <message id="activityUnknown">
        <source>Schedule</source>
        <extracomment>Upper-cased on the home screen when the schedule runs but its current period is not known</extracomment>
        <translation>Programa</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <extracomment>A system mode: heating and cooling are off; also the fan mode &quot;off&quot;</extracomment>
        <translation>Apagado</translation>
    </message>
    <message id="on">
        <source>On</source>
        <extracomment>The fan mode shown on the home screen when the fan runs all the time, at any speed</extracomment>
        <translation>Encendido</translation>
    </message>
    <message id="heat">
        <source>Heat</source>
        <extracomment>Caption of the schedule editor&apos;s stepper of the period&apos;s heat set point.
----------
A system mode: the system heats</extracomment>
        <translation>Calor</translation>
    </message>
    <message id="cool">
        <source>Cool</source>
        <extracomment>Caption of the schedule editor&apos;s stepper of the period&apos;s cool set point.
----------
A system mode: the system cools</extracomment>
        <translation>Frío</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <extracomment>A system mode: the system heats or cools as needed; also the fan mode that runs the fan only with them</extracomment>
        <translation>Auto</translation>
    </message>
    <message id="eheat">
        <source>Emergency heat</source>
        <extracomment>A system mode: heating by the backup heat alone</extracomment>
        <translation>Calor de emergencia</translation>
    </message>
    <message id="hold">
        <source>Hold</source>
        <extracomment>Upper-cased on the home screen while the set points are held without an end time</extracomment>
        <translation>Mantener</translation>
    </message>
    <message id="holduntil1">
        <source>Hold until</source>
        <extracomment>Upper-cased on the home screen before the time a hold of the set points ends</extracomment>
        <translation>Mantener hasta</translation>
    </message>
    <message id="about2">
        <source>© My Tarsel. All rights reserved.</source>
        <extracomment>Copyright line of the About screen</extracomment>
        <translation>© My Tarsel. Todos los derechos reservados.</translation>
    </message>
    <message id="statusTimestampLabel">
        <source>Last updated</source>
        <extracomment>Title of the status time button, above the time of the last status</extracomment>
        <translation>Última actualización</translation>
    </message>
    <message id="locationMenu.locationFormat">
        <source>Location: {0}</source>
        <extracomment>Home screen drop-down: the entry that opens the choice of location; {0} is the location&apos;s name</extracomment>
        <translation>Ubicación: {0}</translation>
    </message>
    <message id="locationMenu.systemFormat">
        <source>System: {0}</source>
        <extracomment>Home screen drop-down: the entry that opens the choice of system; {0} is the system&apos;s name</extracomment>
        <translation>Sistema: {0}</translation>
    </message>
    <message id="zoneStatus.lat.format">
        <source>Leaving air: {0}</source>
        <extracomment>Zone status: the temperature of the air leaving the unit; {0} is the reading with its units</extracomment>
        <translation>Aire de salida: {0}</translation>
    </message>
    <message id="temperatureUnitsTitleUnitsF">
        <source>°F</source>
        <extracomment>Units written after a temperature in Fahrenheit</extracomment>
        <translation>°F</translation>
    </message>
    <message id="temperatureUnitsTitleUnitsC">
        <source>°C</source>
        <extracomment>Units written after a temperature in Celsius</extracomment>
        <translation>°C</translation>
    </message>
    <message id="blankNumber">
        <source>--</source>
        <extracomment>Stands for a number that is not known.
----------
Stands for a number that is not known</extracomment>
        <translation>--</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>A fan speed</extracomment>
        <translation>Baja</translation>
    </message>
    <message id="med">
        <source>Medium</source>
        <extracomment>A fan speed</extracomment>
        <translation>Media</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>A fan speed</extracomment>
        <translation>Alta</translation>
    </message>
    <message id="schedule.allDays">
        <source>All Days</source>
        <extracomment>Schedule menu tile: one program for every day of the week</extracomment>
        <translation>Todos los días</translation>
    </message>
    <message id="schedule.weekdays">
        <source>Weekday / Weekend</source>
        <extracomment>Schedule menu tile: the weekdays&apos; program against the weekend&apos;s</extracomment>
        <translation>Entre semana / Fin de semana</translation>
    </message>
    <message id="schedule.eachDay">
        <source>Day by Day</source>
        <extracomment>Schedule menu tile: each day&apos;s program by itself</extracomment>
        <translation>Día por día</translation>
    </message>
    <message id="schedule.start">
        <source>Start</source>
        <extracomment>Caption of the schedule editor&apos;s stepper of the period&apos;s start time.
----------
Caption over the period rows&apos; start times</extracomment>
        <translation>Inicio</translation>
    </message>
    <message id="schedule.end">
        <source>End</source>
        <extracomment>Caption over the period rows&apos; end times</extracomment>
        <translation>Fin</translation>
    </message>
    <message id="schedule.period">
        <source>Period</source>
        <extracomment>Caption of the schedule editor&apos;s stepper that picks the period (Wake to Sleep).
----------
Schedule editor choice: step the period being edited</extracomment>
        <translation>Periodo</translation>
    </message>
    <message id="menu.zones">
        <source>Zones</source>
        <extracomment>Setup menu tile that opens the zone menu</extracomment>
        <translation>Zonas</translation>
    </message>
    <message id="menu.wifi">
        <source>Wi-Fi</source>
        <extracomment>Setup menu tile of the Wi-Fi settings</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message id="menu.schedules">
        <source>Schedules</source>
        <extracomment>Setup menu tile that opens the schedule menu</extracomment>
        <translation>Horarios</translation>
    </message>
    <message id="menu.humidity">
        <source>Humidity</source>
        <extracomment>Setup menu tile that opens the humidity settings</extracomment>
        <translation>Humedad</translation>
    </message>
    <message id="menu.service">
        <source>Service</source>
        <extracomment>Setup menu tile that opens the dealer&apos;s service details</extracomment>
        <translation>Servicio</translation>
    </message>
    <message id="menu.sounds">
        <source>Sounds</source>
        <extracomment>Setup menu tile that opens the sound settings</extracomment>
        <translation>Sonidos</translation>
    </message>
    <message id="menu.reminders">
        <source>Reminders</source>
        <extracomment>Setup menu tile that opens the reminders</extracomment>
        <translation>Recordatorios</translation>
    </message>
    <message id="menu.about">
        <source>About</source>
        <extracomment>Setup menu tile that opens the About screen</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message id="menu.logout">
        <source>Sign Out</source>
        <extracomment>Setup menu tile that signs the user out</extracomment>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="wifiMenu.changeUrl">
        <source>Service Address</source>
        <extracomment>Button of the Wi-Fi menu that opens the screen of the service&apos;s address</extracomment>
        <translation>Dirección del servicio</translation>
    </message>
    <message id="wifiApiUrl.title">
        <source>Service Address</source>
        <extracomment>Title of the screen where the service&apos;s address is set</extracomment>
        <translation>Dirección del servicio</translation>
    </message>
    <message id="wifiApiUrl.domain">
        <source>Host and optional port</source>
        <extracomment>Label of the input for the service&apos;s host and optional port</extracomment>
        <translation>Servidor y puerto opcional</translation>
    </message>
    <message id="wifiApiUrl.http">
        <source>http://</source>
        <extracomment>Choice of the unencrypted scheme for the service&apos;s address</extracomment>
        <translation>http://</translation>
    </message>
    <message id="wifiApiUrl.https">
        <source>https://</source>
        <extracomment>Choice of the encrypted scheme for the service&apos;s address</extracomment>
        <translation>https://</translation>
    </message>
    <message id="wifi.save">
        <source>Save</source>
        <extracomment>Done button of the service-address screen: stores the address and signs out</extracomment>
        <translation>Guardar</translation>
    </message>
    <message id="home.refreshUpdated">
        <source>Refresh, updated %1</source>
        <extracomment>Accessible name of the drop-down entry showing the status time (%1); a tap refreshes.</extracomment>
        <translation>Actualizar, actualizado %1</translation>
    </message>
    <message id="home.heatSetPoint">
        <source>Heat set point %1</source>
        <extracomment>Accessible name of the heat set point tile; %1 is the set point it shows.</extracomment>
        <translation>Temperatura de calefacción %1</translation>
    </message>
    <message id="home.coolSetPoint">
        <source>Cool set point %1</source>
        <extracomment>Accessible name of the cool set point tile; %1 is the set point it shows.</extracomment>
        <translation>Temperatura de refrigeración %1</translation>
    </message>
    <message id="home.heatingIcon">
        <source>Heating</source>
        <extracomment>Accessible name of the icon shown while the equipment heats.</extracomment>
        <translation>Calentando</translation>
    </message>
    <message id="home.coolingIcon">
        <source>Cooling</source>
        <extracomment>Accessible name of the icon shown while the equipment cools.</extracomment>
        <translation>Enfriando</translation>
    </message>
    <message id="home.fanIcon">
        <source>Fan running</source>
        <extracomment>Accessible name of the icon shown while the fan runs.</extracomment>
        <translation>Ventilador en marcha</translation>
    </message>
    <message id="home.zoneButton">
        <source>Zone %1</source>
        <extracomment>Accessible name of the zone button; %1 is the zone&apos;s name it shows.</extracomment>
        <translation>Zona %1</translation>
    </message>
    <message id="home.outside">
        <source>OUTSIDE</source>
        <extracomment>Caption above the outdoor temperature on the home screen.</extracomment>
        <translation>EXTERIOR</translation>
    </message>
    <message id="home.inside">
        <source>INSIDE</source>
        <extracomment>Caption above the indoor temperature on the home screen.</extracomment>
        <translation>INTERIOR</translation>
    </message>
    <message id="home.fanFormat">
        <source>FAN %1</source>
        <extracomment>The fan mode on the home screen; %1 is the mode in capitals (AUTO, ON, OFF).</extracomment>
        <translation>VENTILADOR %1</translation>
    </message>
    <message id="home.setup">
        <source>SETUP</source>
        <extracomment>Home screen button that opens the setup menu.</extracomment>
        <translation>AJUSTES</translation>
    </message>
    <message id="home.mode">
        <source>MODE</source>
        <extracomment>Home screen button that opens the system mode screen.</extracomment>
        <translation>MODO</translation>
    </message>
    <message id="home.fan">
        <source>FAN</source>
        <extracomment>Home screen button that opens the fan mode screen.</extracomment>
        <translation>VENTILADOR</translation>
    </message>
    <message id="signin.logo">
        <source>My Tarsel</source>
        <extracomment>Accessible name of the application&apos;s logo, its name drawn as a wordmark.</extracomment>
        <translation>My Tarsel</translation>
    </message>
    <message id="signin.welcome">
        <source>Welcome home</source>
        <extracomment>Greeting above the sign-in form.</extracomment>
        <translation>Bienvenido a casa</translation>
    </message>
    <message id="signin.username">
        <source>User name</source>
        <extracomment>Label of the user name field of the sign-in form.</extracomment>
        <translation>Nombre de usuario</translation>
    </message>
    <message id="signin.usernameExample">
        <source>name@example.com</source>
        <extracomment>Example shown in the empty user name field.</extracomment>
        <translation>nombre@example.com</translation>
    </message>
    <message id="signin.password">
        <source>Password</source>
        <extracomment>Label of the password field of the sign-in form.</extracomment>
        <translation>Contraseña</translation>
    </message>
    <message id="signin.remember">
        <source>Remember me</source>
        <extracomment>The sign-in form&apos;s box that keeps the user name and password for the next start.</extracomment>
        <translation>Recordarme</translation>
    </message>
    <message id="signin.signIn">
        <source>SIGN IN</source>
        <extracomment>The sign-in form&apos;s main button.</extracomment>
        <translation>INICIAR SESIÓN</translation>
    </message>
    <message id="signin.forgot">
        <source>Forgot your password?</source>
        <extracomment>Button of the sign-in form that opens the password reset page.</extracomment>
        <translation>¿Olvidó su contraseña?</translation>
    </message>
    <message id="signin.demoHint">
        <source>No thermostat yet? Look around with sample data.</source>
        <extracomment>Line above the demo button of the sign-in form.</extracomment>
        <translation>¿Aún no tiene termostato? Explore con datos de ejemplo.</translation>
    </message>
    <message id="signin.demo">
        <source>TRY THE DEMO</source>
        <extracomment>Button of the sign-in form that opens the demo mode.</extracomment>
        <translation>PROBAR LA DEMO</translation>
    </message>
    <message id="busy.loading">
        <source>Loading</source>
        <extracomment>Accessible name of the busy indicator shown while the service is asked.</extracomment>
        <translation>Cargando</translation>
    </message>
    <message id="stepper.up">
        <source>Up</source>
        <extracomment>Accessible name of a value stepper&apos;s button that raises the value.</extracomment>
        <translation>Subir</translation>
    </message>
    <message id="stepper.down">
        <source>Down</source>
        <extracomment>Accessible name of a value stepper&apos;s button that lowers the value.</extracomment>
        <translation>Bajar</translation>
    </message>
    <message id="zoneMenu.brightness">
        <source>Screen Brightness</source>
        <extracomment>Zone menu tile that opens the screen brightness setting</extracomment>
        <translation>Brillo de pantalla</translation>
    </message>
    <message id="zoneMenu.status">
        <source>Zone Status</source>
        <extracomment>Zone menu tile that opens the status of every zone</extracomment>
        <translation>Estado de zonas</translation>
    </message>
    <message id="zoneMenu.names">
        <source>Zone Names</source>
        <extracomment>Zone menu tile that opens the list of zone names to rename</extracomment>
        <translation>Nombres de zonas</translation>
    </message>
    <message id="zoneStatus.heading">
        <source>Current conditions by zone</source>
        <extracomment>First head of the zone status list</extracomment>
        <translation>Condiciones actuales por zona</translation>
    </message>
    <message id="zoneStatus.columns">
        <source>Zone / Temperature / Damper</source>
        <extracomment>Second head of the zone status list: what the three columns of each row show</extracomment>
        <translation>Zona / Temperatura / Compuerta</translation>
    </message>
    <message id="humidity.indoor">
        <source>Indoor Humidity</source>
        <extracomment>Caption of the indoor humidity reading on the humidity screen</extracomment>
        <translation>Humedad interior</translation>
    </message>
    <message id="humidity.humidify">
        <source>Humidify</source>
        <extracomment>Caption of the humidify set point stepper</extracomment>
        <translation>Humidificar</translation>
    </message>
    <message id="humidity.dehumidify">
        <source>Dehumidify</source>
        <extracomment>Caption of the dehumidify set point stepper</extracomment>
        <translation>Deshumidificar</translation>
    </message>
    <message id="sounds.type">
        <source>Sound</source>
        <extracomment>Caption of the sound type choices</extracomment>
        <translation>Sonido</translation>
    </message>
    <message id="sounds.volume">
        <source>Volume</source>
        <extracomment>Caption of the beep volume choices</extracomment>
        <translation>Volumen</translation>
    </message>
    <message id="sounds.beep">
        <source>Beep</source>
        <extracomment>Sound type choice: a beep at every touch</extracomment>
        <translation>Pitido</translation>
    </message>
    <message id="sounds.click1">
        <source>Click</source>
        <extracomment>Sound type choice: the first click sound</extracomment>
        <translation>Clic</translation>
    </message>
    <message id="sounds.click2">
        <source>Click 2</source>
        <extracomment>Sound type choice: the second click sound</extracomment>
        <translation>Clic 2</translation>
    </message>
    <message id="reminders.filter">
        <source>Filter Usage:</source>
        <extracomment>Heading of the reminder line with the hours the air filter has run</extracomment>
        <translation>Uso del filtro:</translation>
    </message>
    <message id="reminders.service">
        <source>Next Service In:</source>
        <extracomment>Heading of the reminder line with the days left to the next service</extracomment>
        <translation>Próximo servicio en:</translation>
    </message>
    <message id="setpoint.holdUntil">
        <source>Hold until</source>
        <extracomment>Caption over the time until which a temporary set point is held.</extracomment>
        <translation>Mantener hasta</translation>
    </message>
    <message id="schedule.zoneDown">
        <source>Previous zone</source>
        <extracomment>Accessible name of the schedule status screen&apos;s arrow to the zone before.</extracomment>
        <translation>Zona anterior</translation>
    </message>
    <message id="schedule.zoneUp">
        <source>Next zone</source>
        <extracomment>Accessible name of the schedule status screen&apos;s arrow to the zone after.</extracomment>
        <translation>Zona siguiente</translation>
    </message>
    <message id="brightness.caption">
        <source>Brightness</source>
        <extracomment>Caption of the screen brightness stepper.</extracomment>
        <translation>Brillo</translation>
    </message>
    <message id="zoneNameEdit.field">
        <source>Zone name</source>
        <extracomment>Accessible name of the field in which a zone&apos;s name is edited.</extracomment>
        <translation>Nombre de la zona</translation>
    </message>
    <message id="home.closeDropDown">
        <source>Close</source>
        <extracomment>Accessible name of the button under the home screen&apos;s drop-down that closes it.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
