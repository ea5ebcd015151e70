<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="ok">
        <source>OK</source>
        <extracomment>The button that closes a message</extracomment>
        <translation>OK</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <extracomment>Upper-cased on the button that leaves an editing screen, putting back what was changed on it</extracomment>
        <translation>Annuler</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <extracomment>Upper-cased on the button that ends a screen, keeping what was changed on it</extracomment>
        <translation>Terminé</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <extracomment>Upper-cased on the button that goes back one screen</extracomment>
        <translation>Retour</translation>
    </message>
    <message id="error2">
        <source>The service could not be reached or refused the request. Please try again.</source>
        <extracomment>Message after a request that failed or that the service refused</extracomment>
        <translation>Le service est injoignable ou a refusé la demande. Veuillez réessayer.</translation>
    </message>
    <message id="error3">
        <source>Please enter your user name and password.</source>
        <extracomment>Sign-in message: a field is empty, or the service did not accept the user name and password</extracomment>
        <translation>Veuillez saisir votre nom d&apos;utilisateur et votre mot de passe.</translation>
    </message>
    <message id="error4">
        <source>Your account is locked. Please reset your password.</source>
        <extracomment>Sign-in message: too many failed attempts locked the account</extracomment>
        <translation>Votre compte est verrouillé. Veuillez réinitialiser votre mot de passe.</translation>
    </message>
    <message id="error5">
        <source>Something went wrong. Please try again.</source>
        <extracomment>Sign-in message: it failed before a request could be sent</extracomment>
        <translation>Une erreur s&apos;est produite. Veuillez réessayer.</translation>
    </message>
    <message id="error8">
        <source>None of your locations has a thermostat yet.</source>
        <extracomment>Sign-in message: the account has no location with a thermostat to show</extracomment>
        <translation>Aucun de vos lieux n&apos;a encore de thermostat.</translation>
    </message>
    <message id="wake">
        <source>Wake</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: from waking up</extracomment>
        <translation>Réveil</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the day, usually away</extracomment>
        <translation>Jour</translation>
    </message>
    <message id="eve">
        <source>Evening</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the evening at home</extracomment>
        <translation>Soirée</translation>
    </message>
    <message id="sleep">
        <source>Sleep</source>
        <extracomment>A period of the schedule, upper-cased on the home screen: the night</extracomment>
        <translation>Nuit</translation>
    </message>
    <message id="activityUnknown">
        <source>Schedule</source>
        <extracomment>Upper-cased on the home screen when the schedule runs but its current period is not known</extracomment>
        <translation>Programme</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <extracomment>A system mode: heating and cooling are off; also the fan mode &quot;off&quot;</extracomment>
        <translation>Arrêt</translation>
    </message>
    <message id="on">
        <source>On</source>
        <extracomment>The fan mode shown on the home screen when the fan runs all the time, at any speed</extracomment>
        <translation>Marche</translation>
    </message>
    <message id="heat">
        <source>Heat</source>
        <extracomment>A system mode: the system heats</extracomment>
        <translation>Chauffage</translation>
    </message>
    <message id="cool">
        <source>Cool</source>
        <extracomment>A system mode: the system cools</extracomment>
        <translation>Climatisation</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <extracomment>A system mode: the system heats or cools as needed; also the fan mode that runs the fan only with them</extracomment>
        <translation>Auto</translation>
    </message>
    <message id="eheat">
        <source>Emergency heat</source>
        <extracomment>A system mode: heating by the backup heat alone</extracomment>
        <translation>Chauffage d&apos;urgence</translation>
    </message>
    <message id="hold">
        <source>Hold</source>
        <extracomment>Upper-cased on the home screen while the set points are held without an end time</extracomment>
        <translation>Maintien</translation>
    </message>
    <message id="holduntil1">
        <source>Hold until</source>
        <extracomment>Upper-cased on the home screen before the time a hold of the set points ends</extracomment>
        <translation>Maintien jusqu&apos;à</translation>
    </message>
    <message id="about2">
        <source>© My Tarsel. All rights reserved.</source>
        <extracomment>Copyright line of the About screen</extracomment>
        <translation>© My Tarsel. Tous droits réservés.</translation>
    </message>
    <message id="statusTimestampLabel">
        <source>Last updated</source>
        <extracomment>Title of the button that shows when the thermostat last reported and reloads its data</extracomment>
        <translation>Dernière mise à jour</translation>
    </message>
    <message id="locationMenu.locationFormat">
        <source>Location: {0}</source>
        <extracomment>Home screen drop-down: the entry that opens the choice of location; {0} is the location&apos;s name</extracomment>
        <translation>Lieu : {0}</translation>
    </message>
    <message id="locationMenu.systemFormat">
        <source>System: {0}</source>
        <extracomment>Home screen drop-down: the entry that opens the choice of system; {0} is the system&apos;s name</extracomment>
        <translation>Système : {0}</translation>
    </message>
    <message id="zoneStatus.lat.format">
        <source>Leaving air: {0}</source>
        <extracomment>Zone status: the temperature of the air leaving the unit; {0} is the reading with its units</extracomment>
        <translation>Air soufflé : {0}</translation>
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
        <extracomment>Stands for a number that is not known</extracomment>
        <translation>--</translation>
    </message>
    <message id="low">
        <source>Low</source>
        <extracomment>A fan speed</extracomment>
        <translation>Basse</translation>
    </message>
    <message id="med">
        <source>Medium</source>
        <extracomment>A fan speed</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message id="high">
        <source>High</source>
        <extracomment>A fan speed</extracomment>
        <translation>Haute</translation>
    </message>
</context>
</TS>
