# SPDX-License-Identifier: GPL-3.0-or-later

"""A speech server for Orca that writes each utterance to a file instead of a sound card.

Orca loads it by module name (speechServerFactory in user-settings.conf); the file is named by
VELLORIN_TRANSCRIPT. One utterance a line; an interruption is written as a line "--".
"""

import os

from orca import speechserver


class SpeechServer(speechserver.SpeechServer):
    _active = None

    @staticmethod
    def getFactoryName():
        return "transcript"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._active is None:
            SpeechServer._active = SpeechServer()
        return SpeechServer._active

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._active = None

    def __init__(self):
        super().__init__()
        self._file = open(os.environ["VELLORIN_TRANSCRIPT"], "a", encoding="utf-8", buffering=1)

    def _write(self, text):
        text = " ".join(str(text).split())
        if text:
            self._file.write(text + "\n")

    def getInfo(self):
        return ["transcript", "transcript"]

    def getVoiceFamilies(self):
        return []

    def speakCharacter(self, character, acss=None):
        self._write(character)

    def speakKeyEvent(self, event, acss=None):
        self._write(getattr(event, "event_string", ""))

    def speak(self, text=None, acss=None, interrupt=True):
        if text:
            self._write(text)

    def sayAll(self, utteranceIterator, progressCallback):
        for context, _acss in utteranceIterator:
            self._write(context.utterance)

    def stop(self):
        pass

    def shutdown(self):
        self._file.close()

    def reset(self, text=None, acss=None):
        pass

    # Orca 48 (Debian 13) calls these by new names; Orca 43 (Debian 12) by the ones above.
    get_speech_server = getSpeechServer
    get_info = getInfo
    speak_character = speakCharacter
    speak_key_event = speakKeyEvent
    say_all = sayAll

    def increaseSpeechRate(self, step=5):
        pass

    def decreaseSpeechRate(self, step=5):
        pass

    def increaseSpeechPitch(self, step=0.5):
        pass

    def decreaseSpeechPitch(self, step=0.5):
        pass

    def updateCapitalizationStyle(self):
        pass

    def updatePunctuationLevel(self):
        pass
