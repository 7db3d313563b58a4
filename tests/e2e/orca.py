"""The screen reader Orca beside a test's X desktop and accessibility bus, speaking through a
speech-dispatcher of the test's own whose only voice writes each utterance to a file, so that a
test hears, in order, what a player would. Run under dbus-run-session, as accessibility.py is."""

import collections
import os
import re
import shutil
import subprocess
import tempfile
import time

from desktop import Session
from x11 import wait_until

SPEECHD_CONFIG = "/etc/speech-dispatcher"
MODULES = "/usr/lib/speech-dispatcher-modules"
# Between two utterances in the speech file: one utterance may hold new lines.
SEPARATOR = "\x1e"
# The voice: speech-dispatcher's generic module runs this for each utterance, with the text in
# place of $DATA inside single quotes (a quote inside the text may be lost; the game's texts have
# none), after speech-dispatcher has spelled out punctuation as Orca asked ("." as "ponto"), and the
# utterance's rate (-100 to 100, as speech-dispatcher has it) in place of $RATE. The script writes
# the time it was handed over, the rate and the text. One chunk per utterance: the module would cut
# a long one at a delimiter, and takes no empty list of them, so the only one is DEL, which no
# utterance holds.
RECORDER = """GenericExecuteSynth "sh {script} $RATE \\'$DATA\\'"
GenericMaxChunkLength 100000
GenericDelimiters "\x7f"
GenericRateAdd 0
GenericRateMultiply 100
GenericLanguage "pt-br" "pt-br" "utf-8"
GenericLanguage "pt" "pt" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "pt-br" "MALE1" "br"
AddVoice "pt" "MALE1" "pt"
AddVoice "en" "MALE1" "en"
DefaultVoice "br"
"""
RECORD = """printf '%s %s %s\\036' "$(date +%s.%N)" "$1" "$2" >> '{path}'
"""
# Orca itself, as its command starts it, less the command's search for other Orcas of the same user
# by their process name: it would refuse to start beside one, and --replace would kill every one,
# another test's too.
# Its voice at its default rate, or at the one given (Orca's rate r asks speech-dispatcher for 2r - 98).
ORCA = """
import sys
from orca import orca, settings
from orca.acss import ACSS
manager = orca.getSettingsManager()
rate = {rate!r}
voices = dict(settings.voices, default=ACSS({{ACSS.RATE: (rate + 98) / 2}})) if rate is not None else settings.voices
manager.activate(None, {{"voices": voices}})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
"""
# Orca's greeting once it has set itself up: its settings are read and speech is on.
READY = re.compile(r"Leitor de tela ativado|Screen reader on")
LOCALE = "pt_BR.UTF-8"


Utterance = collections.namedtuple("Utterance", "time rate text")


class Speech:
    """The utterances written to the speech file so far, read in order; a cursor marks how far a
    test has heard."""

    def __init__(self, path):
        self.path = path
        self.heard = 0

    def utterances(self):
        """Each utterance with the time it reached the voice and its rate."""
        try:
            with open(self.path, encoding="utf-8", errors="replace") as file:
                text = file.read()
        except FileNotFoundError:
            return []
        # The last piece is an utterance still being written, or nothing.
        said = []
        for piece in text.split(SEPARATOR)[:-1]:
            time_, rate, words = (piece.split(" ", 2) + [""])[:3]
            said.append(Utterance(float(time_), int(float(rate)), " ".join(words.split())))
        return said

    def all(self):
        return [utterance.text for utterance in self.utterances()]

    def since(self, mark):
        return self.all()[mark:]

    def mark(self):
        """Where the speech stands now, for since() and next()."""
        return len(self.all())

    def next(self, pattern, timeout=20):
        """The first utterance after the cursor that pattern (a regular expression) matches; the
        cursor moves past it."""
        pattern = re.compile(pattern)

        def found():
            spoken = self.all()
            for index in range(self.heard, len(spoken)):
                if pattern.search(spoken[index]):
                    self.heard = index + 1
                    return spoken[index]
            return None
        try:
            return wait_until(found, f"Orca to say {pattern.pattern!r}", timeout)
        except AssertionError as error:
            raise AssertionError(f"{error}; it said {self.since(self.heard)!r}") from None

    def quiet(self, seconds=0.5, timeout=10):
        """Waits until nothing new has been said for seconds; the cursor moves to the end."""
        deadline = time.monotonic() + timeout
        count, since = self.mark(), time.monotonic()
        while time.monotonic() - since < seconds and time.monotonic() < deadline:
            time.sleep(0.05)
            if self.mark() != count:
                count, since = self.mark(), time.monotonic()
        self.heard = count


class ScreenReader(Session):
    """speech-dispatcher with the recording voice, then Orca with its default settings in a home
    of its own, in Brazilian Portuguese; both stopped by their ids. env is the environment of the
    desktop and its session bus; rate, where given, speech-dispatcher's rate for Orca's voice."""

    def __init__(self, env, log_folder, rate=None):
        super().__init__()
        self.log_folder = log_folder
        self.rate = rate
        self.home = tempfile.TemporaryDirectory(prefix="adivinha-orca-")
        self.speech = Speech(os.path.join(log_folder, "speech.txt"))
        root = self.home.name
        self.socket = os.path.join(root, "speechd.sock")
        # The bus is found as a player's programs find it, not by an address left by an earlier one.
        env = {key: value for key, value in env.items() if key != "AT_SPI_BUS_ADDRESS"}
        self.env = dict(env, HOME=root, XDG_CONFIG_HOME=os.path.join(root, "config"),
                        XDG_DATA_HOME=os.path.join(root, "data"), XDG_CACHE_HOME=os.path.join(root, "cache"),
                        LANG=LOCALE, LC_ALL=LOCALE, LANGUAGE="pt_BR",
                        SPEECHD_ADDRESS=f"unix_socket:{self.socket}",
                        # GSettings kept in memory: no dconf service is started on the session bus.
                        GSETTINGS_BACKEND="memory")

    def _log(self, name):
        return open(os.path.join(self.log_folder, name), "wb")

    def start(self):
        if os.path.exists(self.speech.path):
            os.remove(self.speech.path)
        self._start_speech_dispatcher()
        self._start_orca()

    def cleanup(self):
        self.home.cleanup()

    def _start_speech_dispatcher(self):
        config = os.path.join(self.home.name, "speechd")
        shutil.copytree(SPEECHD_CONFIG, config, ignore=shutil.ignore_patterns("modules"))
        os.mkdir(os.path.join(config, "modules"))
        script = os.path.join(self.home.name, "record.sh")
        with open(script, "w") as file:
            file.write(RECORD.format(path=self.speech.path))
        with open(os.path.join(config, "modules", "recorder.conf"), "w") as file:
            file.write(RECORDER.format(script=script))
        # The module opens an audio output even though it plays nothing: PulseAudio's, the default,
        # fails without a sound server, and the module with it; libao's opens without a device.
        with open(os.path.join(config, "speechd.conf"), "a") as file:
            file.write('\nAddModule "recorder" "sd_generic" "recorder.conf"\nDefaultModule recorder\n'
                       'DefaultLanguage "pt-BR"\nAudioOutputMethod "libao"\n')
        with self._log("speech-dispatcher.log") as log:
            self.processes.append(subprocess.Popen(
                ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                 "--module-dir", MODULES, "--communication-method", "unix_socket", "--socket-path", self.socket,
                 "--log-dir", self.log_folder, "--pid-file", os.path.join(self.home.name, "speechd.pid")],
                env=self.env, stdout=log, stderr=log))
        wait_until(lambda: os.path.exists(self.socket), "speech-dispatcher's socket", timeout=30)

    def _start_orca(self):
        command = ["/usr/bin/python3", "-c", ORCA.format(rate=self.rate)]
        with self._log("orca.log") as log:
            self.processes.append(subprocess.Popen(command, env=self.env, stdout=log, stderr=log))
        self.speech.next(READY, timeout=60)
