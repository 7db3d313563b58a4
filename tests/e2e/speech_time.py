"""How long recorded utterances take to say: each is synthesised by espeak-ng in Brazilian
Portuguese at the words per minute that speech-dispatcher's own espeak-ng module would ask for at
the utterance's rate, and the length of the sound is its time. The synthesis is deterministic, so
the same words at the same rate always take the same time, on any machine.

A voice says one utterance after another as they come; a key pressed stops what it is saying and
drops what waits (Orca interrupts speech on every key press), so the time from a key to a word is
what the voice still had to say of the utterances that came after the key, plus the wait for them."""

import functools
import os
import re
import subprocess
import tempfile
import wave

ESPEAK_MODULE = "/etc/speech-dispatcher/modules/espeak-ng.conf"
# speech-dispatcher's own defaults, where its module's configuration does not set them.
RATES = {"EspeakMinRate": 80, "EspeakNormalRate": 170, "EspeakMaxRate": 449}
VOICE = "pt-br"


@functools.lru_cache(maxsize=None)
def words_per_minute(rate):
    """espeak-ng's speed for speech-dispatcher's rate (-100 to 100), as its espeak-ng module maps it:
    the minimum, normal and maximum speeds of the module's configuration at -100, 0 and 100."""
    rates = dict(RATES)
    if os.path.exists(ESPEAK_MODULE):
        with open(ESPEAK_MODULE) as file:
            for name, value in re.findall(r"^\s*(Espeak\w+Rate)\s+(\d+)", file.read(), re.M):
                rates[name] = int(value)
    normal = rates["EspeakNormalRate"]
    edge = rates["EspeakMaxRate"] if rate >= 0 else rates["EspeakMinRate"]
    return int(normal + (edge - normal) * abs(rate) / 100)


@functools.lru_cache(maxsize=None)
def seconds(text, rate):
    """The time espeak-ng takes to say text at rate."""
    if not text.strip():
        return 0.0
    with tempfile.NamedTemporaryFile(suffix=".wav") as sound:
        subprocess.run(["espeak-ng", "-v", VOICE, "-s", str(words_per_minute(rate)), "-w", sound.name, "--", text],
                       check=True, stdout=subprocess.DEVNULL)
        with wave.open(sound.name) as wav:
            return wav.getnframes() / wav.getframerate()


def busy(utterances):
    """The seconds the voice takes for all of them, none cut short."""
    return sum(seconds(u.text, u.rate) for u in utterances)


def heard_after(utterances, key_time, pattern, cut=()):
    """Seconds from a key pressed at key_time until the voice says the first match of pattern in
    what came after it, and the utterance it is in; None where nothing after the key matches. The
    utterances in cut are echoes of keys that the next key of the same chord stopped (Orca echoes
    Alt as it is pressed, and stops speech as the letter is)."""
    pattern = re.compile(pattern)
    voice_free = key_time
    for utterance in utterances:
        if utterance.time < key_time or utterance.text in cut:
            continue
        start = max(voice_free, utterance.time)
        match = pattern.search(utterance.text)
        if match:
            return start + seconds(utterance.text[:match.start()], utterance.rate) - key_time, utterance
        voice_free = start + seconds(utterance.text, utterance.rate)
    return None
