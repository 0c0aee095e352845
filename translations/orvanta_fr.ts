<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="appName">
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message id="code">
        <source>en</source>
        <extracomment>Language code of this table; picks the folder of the localized pictures. Do not translate.</extracomment>
        <translation>fr</translation>
    </message>
    <message id="locale">
        <source>English</source>
        <extracomment>The language’s own name, as shown in the language list.</extracomment>
        <translation>Français</translation>
    </message>
    <message id="page.main.cardContent">
        <source>You have %1 transfer tasks in progress</source>
        <extracomment>%1 is the number of transfers still running.</extracomment>
        <translation>Vous avez %1 tâches de transfert en cours</translation>
    </message>
    <message id="page.main.checkOut">
        <source>Check It Out</source>
        <translation>Voir</translation>
    </message>
    <message id="page.main.exitTip">
        <source>Do not exit during transfer</source>
        <translation>Ne quittez pas pendant le transfert</translation>
    </message>
    <message id="page.main.hours">
        <source>%1 hours </source>
        <extracomment>%1 is a number of hours. Joined with page.main.minute and page.main.second into a remaining time, so keep the trailing space where your language separates the parts.</extracomment>
        <translation>%1 h </translation>
    </message>
    <message id="page.main.minute">
        <source>%1 minutes </source>
        <extracomment>%1 is a number of minutes; see page.main.hours.</extracomment>
        <translation>%1 min </translation>
    </message>
    <message id="page.main.noNet">
        <source>Please check your network connection</source>
        <translation>Veuillez vérifier votre connexion réseau</translation>
    </message>
    <message id="page.main.receivedVideo">
        <source>Receive Audio/Video</source>
        <translation>Recevoir audio/vidéo</translation>
    </message>
    <message id="page.main.second">
        <source>%1 seconds</source>
        <extracomment>%1 is a number of seconds; see page.main.hours.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message id="page.main.sendVideo">
        <source>Send Audio/Video</source>
        <translation>Envoyer audio/vidéo</translation>
    </message>
    <message id="page.main.splash">
        <source>Instant Video Transfer</source>
        <translation>Transfert vidéo instantané</translation>
    </message>
    <message id="page.main.splash2">
        <source>A New Clear and Lossless Experience</source>
        <translation>Une nouvelle expérience, nette et sans perte</translation>
    </message>
    <message id="page.select.add">
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message id="page.select.addVideo">
        <source>Add Audio/Video</source>
        <translation>Ajouter audio/vidéo</translation>
    </message>
    <message id="page.select.alreadyImport">
        <source>File already imported, no need to import again</source>
        <translation>Ce fichier a déjà été importé, inutile de l’importer à nouveau</translation>
    </message>
    <message id="page.select.code">
        <source>This Device's Pairing Code</source>
        <translation>Code d’appairage de cet appareil</translation>
    </message>
    <message id="page.select.copyCode">
        <source>Copy Code</source>
        <translation>Copier le code</translation>
    </message>
    <message id="page.select.copyCodeSuccess">
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message id="page.select.emptyDsp">
        <source>Drag audio/video files here</source>
        <translation>Faites glisser des fichiers audio/vidéo ici</translation>
    </message>
    <message id="page.select.fileInfo">
        <source>Size %1  Format %2</source>
        <extracomment>%1 is the file size (such as 1.2 GB), %2 its format (such as mp4).</extracomment>
        <translation>Taille %1  Format %2</translation>
    </message>
    <message id="page.select.fileInfoReceived">
        <source>Size %1  Format %2  Received on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was received.</extracomment>
        <translation>Taille %1  Format %2  Reçu le %3</translation>
    </message>
    <message id="page.select.fileInfoSend">
        <source>Size %1  Format %2  Sent on %3</source>
        <extracomment>%1 is the file size, %2 its format, %3 the date and time it was sent.</extracomment>
        <translation>Taille %1  Format %2  Envoyé le %3</translation>
    </message>
    <message id="page.select.noSupportToast">
        <source>%1 file formats are unsupported, please reselect</source>
        <extracomment>%1 is the number of files whose format cannot be sent.</extracomment>
        <translation>%1 fichier(s) dans un format non pris en charge, veuillez refaire votre sélection</translation>
    </message>
    <message id="page.select.onlineNet">
        <source>Wired Connection</source>
        <translation>Connexion filaire</translation>
    </message>
    <message id="page.select.openFileFail">
        <source>Failed to open file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message id="page.select.refreshSuccess">
        <source>Refresh Successful</source>
        <translation>Actualisation réussie</translation>
    </message>
    <message id="page.select.selectedFile">
        <source>Selected Files %1</source>
        <extracomment>%1 is the number of selected files.</extracomment>
        <translation>%1 fichier(s) sélectionné(s)</translation>
    </message>
    <message id="page.select.step1">
        <source>Step 1: Select Files</source>
        <translation>Étape 1 : Sélectionner des fichiers</translation>
    </message>
    <message id="page.select.step11">
        <source>Select Files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message id="page.select.step2">
        <source>Step 2: Connect Devices</source>
        <translation>Étape 2 : Connecter les appareils</translation>
    </message>
    <message id="page.select.step21">
        <source>Connect Devices</source>
        <translation>Connecter les appareils</translation>
    </message>
    <message id="page.select.tip2">
        <source>2. Ensure this device and the other device are on the same network</source>
        <translation>2. Assurez-vous que cet appareil et l’autre appareil sont connectés au même réseau</translation>
    </message>
    <message id="page.select.tip3">
        <source>3. Enter the pairing code on the receiving device to connect</source>
        <translation>3. Saisissez le code d’appairage sur l’appareil récepteur pour établir la connexion</translation>
    </message>
    <message id="page.select.tip4">
        <source>Note: Switching to a wired network is recommended for transfer speeds up to 100MB/s</source>
        <translation>Remarque : pour des vitesses de transfert allant jusqu’à 100 Mo/s, il est recommandé de passer à un réseau filaire</translation>
    </message>
    <message id="page.select.wifiNet">
        <source>WiFi Connection</source>
        <translation>Connexion Wi-Fi</translation>
    </message>
    <message id="page.connect.code">
        <source>Enter the pairing code of the other device</source>
        <translation>Saisissez le code d’appairage de l’autre appareil</translation>
    </message>
    <message id="page.connect.codeEmpty">
        <source>Pairing code cannot be empty</source>
        <translation>Le code d’appairage ne peut pas être vide</translation>
    </message>
    <message id="page.connect.connectCode">
        <source>Start Receiving</source>
        <translation>Commencer la réception</translation>
    </message>
    <message id="page.connect.connectCodeSuccess">
        <source>Connection Successful</source>
        <translation>Connexion réussie</translation>
    </message>
    <message id="page.connect.connectError">
        <source>Connection failed. Please enter the correct pairing code and ensure the devices are on the same network.</source>
        <translation>Échec de la connexion. Veuillez saisir le bon code d’appairage et vérifier que les appareils sont connectés au même réseau.</translation>
    </message>
    <message id="page.connect.connectError2">
        <source>Connection failed. The other device is currently transferring files.</source>
        <translation>Échec de la connexion. L’autre appareil est en train de transférer des fichiers.</translation>
    </message>
    <message id="page.connect.connectNote">
        <source>Previously Connected Devices</source>
        <translation>Appareils déjà connectés</translation>
    </message>
    <message id="page.connect.hintEdit">
        <source>Enter pairing code</source>
        <translation>Saisir le code d’appairage</translation>
    </message>
    <message id="page.connect.noFile">
        <source>No videos available for receiving. Please remind the sending device to select files.</source>
        <translation>Aucune vidéo à recevoir. Demandez à l’utilisateur de l’appareil émetteur de sélectionner des fichiers.</translation>
    </message>
    <message id="page.connect.noteEmpty">
        <source>No connection history yet</source>
        <translation>Aucun historique de connexion pour le moment</translation>
    </message>
    <message id="page.connect.notOwnDeviceCode">
        <source>Do not use your own device's code</source>
        <translation>N’utilisez pas le code d’appairage de votre propre appareil</translation>
    </message>
    <message id="page.connect.tip1">
        <source>1. Please install [Orvanta] on the other device (skip if already installed)</source>
        <translation>1. Installez [Orvanta] sur l’autre appareil (ignorez cette étape s’il est déjà installé)</translation>
    </message>
    <message id="page.connect.tip2">
        <source>2. Ensure the sending and receiving devices are on the same network</source>
        <translation>2. Assurez-vous que l’appareil émetteur et l’appareil récepteur sont connectés au même réseau</translation>
    </message>
    <message id="page.connect.tip3">
        <source>3. Enter the pairing code from the other device to connect</source>
        <translation>3. Saisissez le code d’appairage de l’autre appareil pour établir la connexion</translation>
    </message>
    <message id="page.received.backHome">
        <source>Return to Home</source>
        <translation>Retour à l’accueil</translation>
    </message>
    <message id="page.received.backHome2">
        <source>Return to Home (%1)</source>
        <extracomment>%1 is the number of seconds before the screen closes itself.</extracomment>
        <translation>Retour à l’accueil (%1)</translation>
    </message>
    <message id="page.received.comeToReceived">
        <source>Check Received Records</source>
        <translation>Voir l’historique des réceptions</translation>
    </message>
    <message id="page.received.deviceNamePrefix">
        <source>Received from</source>
        <extracomment>Followed by the name of the sending device.</extracomment>
        <translation>Reçu de</translation>
    </message>
    <message id="page.received.disConn">
        <source>Connection lost, please reconnect</source>
        <translation>Connexion perdue, veuillez vous reconnecter</translation>
    </message>
    <message id="page.received.fail">
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message id="page.received.finish">
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message id="page.received.idle">
        <source>Ready to Receive</source>
        <translation>Prêt à recevoir</translation>
    </message>
    <message id="page.received.reConn">
        <source>Reconnect</source>
        <translation>Se reconnecter</translation>
    </message>
    <message id="page.received.timePrefix">
        <source>Time Remaining %1</source>
        <extracomment>%1 is the remaining time, built from page.main.hours, page.main.minute and page.main.second.</extracomment>
        <translation>Temps restant %1</translation>
    </message>
    <message id="page.received.writing">
        <source>Parsing audio/video files, please wait</source>
        <translation>Analyse des fichiers audio/vidéo, veuillez patienter</translation>
    </message>
    <message id="page.send.cancel">
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message id="page.send.comeToReceived">
        <source>Check Sent Records</source>
        <translation>Voir l’historique des envois</translation>
    </message>
    <message id="page.send.countPrefix">
        <source>Total %1 items</source>
        <extracomment>%1 is the number of files being sent.</extracomment>
        <translation>%1 élément(s) au total</translation>
    </message>
    <message id="page.send.deviceNamePrefix">
        <source>Sending to</source>
        <extracomment>Followed by the name of the receiving device.</extracomment>
        <translation>Envoi vers</translation>
    </message>
    <message id="page.send.idle">
        <source>Ready to Send</source>
        <translation>Prêt à envoyer</translation>
    </message>
    <message id="page.settings.about">
        <source>About Orvanta</source>
        <translation>À propos d’Orvanta</translation>
    </message>
    <message id="page.settings.agreement">
        <source>User Agreement</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message id="page.settings.autoCloseTransferPage">
        <source>Automatically Close Transfer Page</source>
        <translation>Fermer automatiquement la page de transfert</translation>
    </message>
    <message id="page.settings.file">
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message id="page.settings.kf">
        <source>Contact Support</source>
        <translation>Contacter l’assistance</translation>
    </message>
    <message id="page.settings.language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="page.settings.other">
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message id="page.settings.privacy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="page.settings.sdkList">
        <source>SDK Sharing List</source>
        <translation>Liste de partage des SDK</translation>
    </message>
    <message id="page.settings.title">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="page.settings.upgrade">
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="page.language.system">
        <source>Follow System</source>
        <translation>Suivre le système</translation>
    </message>
    <message id="page.about.version">
        <source>Version Number</source>
        <translation>Numéro de version</translation>
    </message>
    <message id="page.note.info">
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message id="page.note.noNode">
        <source>No records yet</source>
        <translation>Aucune entrée pour le moment</translation>
    </message>
    <message id="page.note.openDir">
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message id="page.note.play">
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message id="page.note.receivedNote">
        <source>Received Records</source>
        <translation>Historique des réceptions</translation>
    </message>
    <message id="page.note.receivedNote2">
        <source>Received</source>
        <translation>Reçus</translation>
    </message>
    <message id="page.note.save">
        <source>Save to Album</source>
        <translation>Enregistrer dans l’album</translation>
    </message>
    <message id="page.note.saveToast">
        <source>Save Successfully</source>
        <translation>Enregistré avec succès</translation>
    </message>
    <message id="page.note.sendNote">
        <source>Sent Records</source>
        <translation>Historique des envois</translation>
    </message>
    <message id="page.note.sendNote2">
        <source>Sent</source>
        <translation>Envoyés</translation>
    </message>
    <message id="page.note.title">
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message id="dlg.alreadyLatestVersion">
        <source>You already have the latest version!</source>
        <translation>Vous disposez déjà de la dernière version !</translation>
    </message>
    <message id="dlg.cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="dlg.deleteCache">
        <source>Delete local files simultaneously</source>
        <translation>Supprimer également les fichiers locaux</translation>
    </message>
    <message id="dlg.delNoteContent">
        <source>Are you sure to delete this record?</source>
        <translation>Voulez-vous vraiment supprimer cette entrée ?</translation>
    </message>
    <message id="dlg.delNoteTitle">
        <source>Delete Record</source>
        <translation>Supprimer l’entrée</translation>
    </message>
    <message id="dlg.delSelectContent">
        <source>Are you sure to cancel sending this audio/video?</source>
        <translation>Voulez-vous vraiment annuler l’envoi de ce fichier audio/vidéo ?</translation>
    </message>
    <message id="dlg.delSelectTitle">
        <source>Cancel Sending</source>
        <translation>Annuler l’envoi</translation>
    </message>
    <message id="dlg.delTaskContent">
        <source>Are you sure to cancel this task?</source>
        <translation>Voulez-vous vraiment annuler cette tâche ?</translation>
    </message>
    <message id="dlg.delTaskTitle">
        <source>Cancel Task</source>
        <translation>Annuler la tâche</translation>
    </message>
    <message id="dlg.downingTxt">
        <source>Downloading</source>
        <translation>Téléchargement en cours</translation>
    </message>
    <message id="dlg.fileInfoTitle">
        <source>File Information</source>
        <translation>Informations sur le fichier</translation>
    </message>
    <message id="dlg.fileName">
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message id="dlg.filePath">
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message id="dlg.fileSize">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="dlg.iKnow">
        <source>Got it</source>
        <translation>J’ai compris</translation>
    </message>
    <message id="dlg.installTxt">
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message id="dlg.overLimit2">
        <source>Insufficient disk space to complete this transfer. Please check your disk usage.</source>
        <translation>Espace disque insuffisant pour terminer ce transfert. Veuillez vérifier l’utilisation de votre disque.</translation>
    </message>
    <message id="dlg.overLimit3">
        <source>Insufficient storage space to complete this transfer. Please check your storage usage.</source>
        <translation>Espace de stockage insuffisant pour terminer ce transfert. Veuillez vérifier l’utilisation de votre stockage.</translation>
    </message>
    <message id="dlg.sure">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="dlg.tips">
        <source>Friendly Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message id="dlg.tipsContent">
        <source>You still have audio/video files being transferred. Are you sure  to exit?</source>
        <translation>Des fichiers audio/vidéo sont encore en cours de transfert. Voulez-vous vraiment quitter ?</translation>
    </message>
    <message id="dlg.updateNowTxt">
        <source>Update Now</source>
        <translation>Mettre à jour maintenant</translation>
    </message>
    <message id="dlg.updateTipTxt">
        <source>Update Notification</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message id="privacy.agree">
        <source>Agree</source>
        <translation>Accepter</translation>
    </message>
    <message id="privacy.agreement">
        <source>User Agreement</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message id="privacy.and">
        <source>and</source>
        <extracomment>Joins the two links privacy.agreement and privacy.privacy.</extracomment>
        <translation>et</translation>
    </message>
    <message id="privacy.content">
        <source>1. Upon agreeing to the privacy guidelines, we will collect information such as your MAC address, device serial number (SN), and IP address to identify and bind you as our user.
2. When using certain features, we will request storage permissions to read and write files within the app, ensuring all features function properly. You may decline this permission if you do not wish to use the feature.
3. To facilitate video file transfer and reception, we will request access to read video files and related permissions.
4. Please carefully read the User Service Agreement and Privacy Policy to understand our data collection, usage, and protection measures.</source>
        <translation>1. Après votre acceptation des règles de protection des données personnelles, nous collecterons des informations telles que votre adresse MAC, le numéro de série (SN) de votre appareil et votre adresse IP afin de vous identifier et de vous associer à votre compte utilisateur.
2. Lors de l’utilisation de certaines fonctionnalités, nous demanderons l’autorisation d’accès au stockage pour lire et écrire des fichiers dans l’application, afin que l’application fonctionne correctement. Vous pouvez refuser cette autorisation si vous ne souhaitez pas utiliser la fonctionnalité.
3. Pour vous permettre de transférer et de recevoir des fichiers vidéo, nous demanderons l’accès en lecture aux fichiers vidéo et les autorisations associées.
4. Veuillez lire attentivement les Conditions d’utilisation et la Politique de confidentialité pour savoir comment nous collectons, utilisons et protégeons vos données.</translation>
    </message>
    <message id="privacy.decline">
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message id="privacy.dlg_title">
        <source>Personal Privacy Protection Guidelines</source>
        <translation>Règles de protection des données personnelles</translation>
    </message>
    <message id="privacy.ensure_content">
        <source>If you decline the Privacy Policy, we regret that we cannot provide services to you!</source>
        <translation>Si vous refusez la Politique de confidentialité, nous ne pourrons malheureusement pas vous fournir nos services !</translation>
    </message>
    <message id="privacy.ensure_title">
        <source>You must agree to the Privacy Policy to continue using Orvanta</source>
        <translation>Vous devez accepter la Politique de confidentialité pour continuer à utiliser Orvanta</translation>
    </message>
    <message id="privacy.exit">
        <source>Exit App</source>
        <translation>Quitter l’application</translation>
    </message>
    <message id="privacy.privacy">
        <source>Privacy Policy</source>
        <extracomment>A link inside the sentence privacy.subtitle + privacy.agreement + privacy.and + privacy.privacy.</extracomment>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="privacy.read">
        <source>View Agreement</source>
        <translation>Voir les conditions</translation>
    </message>
    <message id="privacy.subtitle">
        <source>Welcome to Orvanta!
Please read and understand carefully</source>
        <extracomment>Introduces the two links that follow it in the same paragraph: privacy.agreement, privacy.and, privacy.privacy.</extracomment>
        <translation>Bienvenue dans Orvanta !
Veuillez lire attentivement les documents suivants :</translation>
    </message>
    <message id="privacy.title_agreement">
        <source>User Agreement</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message id="privacy.title_privacy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="permission.go_setting">
        <source>Go to Set</source>
        <translation>Ouvrir les paramètres</translation>
    </message>
    <message id="permission.warn_content">
        <source>It seems you have not enabled the required permissions. Please enable them manually.</source>
        <translation>Les autorisations nécessaires ne semblent pas activées. Veuillez les activer manuellement.</translation>
    </message>
    <message id="permission.warn_hint">
        <source>Friendly Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message id="login.agreeAgreementTitle">
        <source>Please read and agree to the following terms</source>
        <translation>Veuillez lire et accepter les conditions suivantes</translation>
    </message>
    <message id="login.installed">
        <source>Please install the WeChat client first</source>
        <translation>Veuillez d’abord installer l’application WeChat</translation>
    </message>
    <message id="login.login">
        <source>Login</source>
        <translation>Se connecter</translation>
    </message>
    <message id="login.logoff">
        <source>Deactivate Account</source>
        <translation>Désactiver le compte</translation>
    </message>
    <message id="login.logoff_hint">
        <source>All account data will be cleared after deactivation. Are you sure you want to proceed?</source>
        <translation>Toutes les données du compte seront effacées après la désactivation. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message id="login.logout">
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="login.logout_hint">
        <source>Are you sure  to log out?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message id="login.userId">
        <source>User ID:</source>
        <translation>ID utilisateur :</translation>
    </message>
    <message id="login.welcome">
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message id="assetPicker.accessAllTip">
        <source>The app can only access part of the files. Please go to System Settings and allow the app to access all media files.</source>
        <translation>L’application ne peut accéder qu’à une partie des fichiers. Ouvrez les paramètres système et autorisez l’application à accéder à tous les fichiers multimédias.</translation>
    </message>
    <message id="assetPicker.accessiblePathName">
        <source>Accessible Files</source>
        <translation>Fichiers accessibles</translation>
    </message>
    <message id="assetPicker.accessLimitedAssets">
        <source>Continue with Limited Access</source>
        <translation>Continuer avec un accès limité</translation>
    </message>
    <message id="assetPicker.changeAccessibleLimitedAssets">
        <source>Click to update accessible files</source>
        <translation>Appuyez pour modifier les fichiers accessibles</translation>
    </message>
    <message id="assetPicker.confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="assetPicker.emptyList">
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message id="assetPicker.goToSystemSettings">
        <source>Go to System Settings</source>
        <translation>Ouvrir les paramètres système</translation>
    </message>
    <message id="assetPicker.loadFailed">
        <source>Failed to load</source>
        <translation>Échec du chargement</translation>
    </message>
    <message id="assetPicker.sActionSwitchPathLabel">
        <source>Change Path</source>
        <translation>Changer de chemin</translation>
    </message>
    <message id="assetPicker.select">
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message id="assetPicker.sNameDurationLabel">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="assetPicker.sTypeAudioLabel">
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message id="assetPicker.sTypeImageLabel">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="assetPicker.sTypeOtherLabel">
        <source>Other Media Files</source>
        <translation>Autres fichiers multimédias</translation>
    </message>
    <message id="assetPicker.sTypeVideoLabel">
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message id="assetPicker.sUnitAssetCountLabel">
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message id="assetPicker.unableToAccessAll">
        <source>Unable to access all files on the device</source>
        <translation>Impossible d’accéder à tous les fichiers de l’appareil</translation>
    </message>
    <message id="assetPicker.unSupportedAssetType">
        <source>Unsupported file format</source>
        <translation>Format de fichier non pris en charge</translation>
    </message>
    <message id="assetPicker.viewingLimitedAssetsTip">
        <source>The app can only view accessible files and albums.</source>
        <translation>L’application ne peut afficher que les fichiers et albums accessibles.</translation>
    </message>
    <message id="loading.conning">
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message id="loading.loading">
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message id="loading.saving">
        <source>Saving</source>
        <translation>Enregistrement</translation>
    </message>
    <message id="loading.wait">
        <source>Waiting</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message id="toast.fileNoExist">
        <source>File does not exist</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message id="assetPicker.sActionSelectHint">
        <source>Tap to select</source>
        <extracomment>Spoken hint of a picker item that can be selected.</extracomment>
        <translation>Appuyez pour sélectionner</translation>
    </message>
    <message id="assetPicker.sActionPreviewHint">
        <source>Tap to preview</source>
        <extracomment>Spoken hint of a picker item that opens a preview.</extracomment>
        <translation>Appuyez pour afficher l’aperçu</translation>
    </message>
    <message id="assetPicker.sActionPlayHint">
        <source>Tap to play</source>
        <extracomment>Spoken hint of a video that can be played.</extracomment>
        <translation>Appuyez pour lire</translation>
    </message>
    <message id="assetPicker.preview">
        <source>Preview</source>
        <extracomment>Title of the picker’s preview button.</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message id="cli.usage">
        <source>Usage:</source>
        <extracomment>Title of the command line's help.</extracomment>
        <translation>Utilisation :</translation>
    </message>
    <message id="cli.usage.send">
        <source>offer audio and video files to a receiver</source>
        <extracomment>Help line of the command line's send command.</extracomment>
        <translation>proposer des fichiers audio et vidéo à un destinataire</translation>
    </message>
    <message id="cli.usage.receive">
        <source>receive the files of the device with this code</source>
        <extracomment>Help line of the command line's receive command.</extracomment>
        <translation>recevoir les fichiers de l’appareil ayant ce code</translation>
    </message>
    <message id="cli.usage.help">
        <source>show this help</source>
        <extracomment>Help line of the command line's --help option.</extracomment>
        <translation>afficher cette aide</translation>
    </message>
    <message id="cli.cannotServe">
        <source>Cannot serve on port %1</source>
        <extracomment>%1 is the port number the program could not listen on.</extracomment>
        <translation>Impossible de servir sur le port %1</translation>
    </message>
    <message id="cli.cannotStart">
        <source>Cannot start: %1</source>
        <extracomment>%1 is the reason, as the system gave it.</extracomment>
        <translation>Démarrage impossible : %1</translation>
    </message>
    <message id="cli.interrupted">
        <source>Stopped. Files not yet complete can be resumed by receiving again.</source>
        <extracomment>Said when the user ends the command line with Ctrl-C.</extracomment>
        <translation>Arrêté. Les fichiers incomplets reprendront lors d’une nouvelle réception.</translation>
    </message>
    <message id="cli.paused">
        <source>Paused</source>
        <extracomment>Status of a file whose transfer is paused, on the command line.</extracomment>
        <translation>En pause</translation>
    </message>
</context>
</TS>
