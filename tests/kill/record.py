"""The saved record's text read back as the driver's `state.data` shows it, so a stored copy can be
compared with the live record it was saved from. None for a text that is not a whole record."""

import xml.etree.ElementTree as ET

BOOLS = ("IsMusic", "IsSound", "IsVibrate", "NoAds")
INTS = ("CurrentLevel", "NumUndo", "DefaultTube", "DefaultTheme", "Coin", "WinCount")
FLAGS = ("TubeStatus", "ThemeStatus")
# Fields the remote configuration replaces at every start.
REMOTE_FIELDS = ("TimeCanWatchAds", "ShowAdResumeGame")


def _bool(text):
    if text not in ("true", "false"):
        raise ValueError(f"not a boolean: {text!r}")
    return text == "true"


def record_of(text):
    try:
        root = ET.fromstring(text)
        if root.tag != "DataGame":
            return None
        out = {name: _bool(root.findtext(name)) for name in BOOLS}
        out.update({name: int(root.findtext(name)) for name in INTS})
        for name in FLAGS:
            out[name] = [_bool(flag.text) for flag in root.find(name).findall("boolean")]
        config = root.find("GameConfig")
        out["GameConfig"] = {"TimeCanWatchAds": float(config.findtext("TimeCanWatchAds")),
                             "ShowAdResumeGame": _bool(config.findtext("ShowAdResumeGame")),
                             "ArdelLevel": _bool(config.findtext("ArdelLevel"))}
        return out
    except (ET.ParseError, AttributeError, TypeError, ValueError):
        return None


def without_remote(record):
    """The record less the fields a start takes from the remote configuration."""
    if record is None:
        return None
    config = {k: v for k, v in record["GameConfig"].items() if k not in REMOTE_FIELDS}
    return {**record, "GameConfig": config}
