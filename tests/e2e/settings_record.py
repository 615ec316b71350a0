"""The settings file zarn_frontend.cfg as the tests write and read it: one record of
2206 bytes, ten accounts of 220 bytes and the window settings behind them."""

import struct

RECORD_SIZE = 2206
ACCOUNT_COUNT = 10
ACCOUNT_SIZE = 220
TEXT_CAPACITY = 70

# Offsets inside one account.
ACTIVE = 0
HOST = 1
RESERVED = 72
MX_HOST = 73
BACK_MX = 144
PROXY_SERV = 145
PROXY_PORT = 216
DEBUG = 218
STATIC = 219

# Offsets inside the record.
SCAN_INTERVAL = 0x898
UPDATE_AT_START = 0x899
WIN_BOTTOM = 0x89A
WIN_LEFT = 0x89C

_TEXT_FIELDS = {"host": HOST, "mx_host": MX_HOST, "proxy_serv": PROXY_SERV}
_BYTE_FIELDS = {"active": ACTIVE, "reserved": RESERVED, "back_mx": BACK_MX, "debug": DEBUG,
                "static": STATIC}


def account_offset(n):
    if not 1 <= n <= ACCOUNT_COUNT:
        raise ValueError(f"account {n} is not one of 1 to {ACCOUNT_COUNT}")
    return (n - 1) * ACCOUNT_SIZE


class SettingsRecord:
    """A settings record held as its bytes; fields are read and written in place, so
    bytes that no field names (behind a text, the reserved byte) travel unchanged."""

    def __init__(self, data=None):
        self.data = bytearray(RECORD_SIZE if data is None else data)
        if len(self.data) != RECORD_SIZE:
            raise ValueError(f"a settings record has {RECORD_SIZE} bytes, not {len(self.data)}")

    @classmethod
    def read(cls, path):
        with open(path, "rb") as f:
            return cls(f.read())

    def write(self, path, trailing=b""):
        with open(path, "wb") as f:
            f.write(bytes(self.data) + trailing)

    # Window settings.
    def _int16(self, offset):
        return struct.unpack_from("<h", self.data, offset)[0]

    def _set_int16(self, offset, value):
        struct.pack_into("<h", self.data, offset, value)

    @property
    def scan_interval(self):
        return self.data[SCAN_INTERVAL]

    @scan_interval.setter
    def scan_interval(self, value):
        self.data[SCAN_INTERVAL] = value

    @property
    def update_at_start(self):
        return self.data[UPDATE_AT_START]

    @update_at_start.setter
    def update_at_start(self, value):
        self.data[UPDATE_AT_START] = value

    @property
    def win_bottom(self):
        return self._int16(WIN_BOTTOM)

    @win_bottom.setter
    def win_bottom(self, value):
        self._set_int16(WIN_BOTTOM, value)

    @property
    def win_left(self):
        return self._int16(WIN_LEFT)

    @win_left.setter
    def win_left(self, value):
        self._set_int16(WIN_LEFT, value)

    # Accounts.
    def set_account(self, n, *, proxy_port=None, **fields):
        """Sets the named fields of account n: active, host, reserved, mx_host, back_mx,
        proxy_serv (bytes or Latin-1 text), proxy_port, debug, static."""
        base = account_offset(n)
        for name, value in fields.items():
            if name in _TEXT_FIELDS:
                text = value.encode("latin-1") if isinstance(value, str) else bytes(value)
                if len(text) > TEXT_CAPACITY:
                    raise ValueError(f"{name} holds at most {TEXT_CAPACITY} characters")
                start = base + _TEXT_FIELDS[name]
                self.data[start] = len(text)
                self.data[start + 1:start + 1 + len(text)] = text
            elif name in _BYTE_FIELDS:
                self.data[base + _BYTE_FIELDS[name]] = value
            else:
                raise ValueError(f"an account has no field {name}")
        if proxy_port is not None:
            self._set_int16(base + PROXY_PORT, proxy_port)

    def proxy_port(self, n):
        return self._int16(account_offset(n) + PROXY_PORT)

    def active(self, n):
        return self.data[account_offset(n) + ACTIVE]

    def text(self, n, field):
        start = account_offset(n) + _TEXT_FIELDS[field]
        return bytes(self.data[start + 1:start + 1 + self.data[start]]).decode("latin-1")

    def host(self, n):
        return self.text(n, "host")

    def describe_differences(self, other):
        """The offsets at which two records differ, as text for a failure message."""
        diffs = [i for i in range(RECORD_SIZE) if self.data[i] != other.data[i]]
        shown = ", ".join(f"0x{i:03X}: {self.data[i]:#04x} != {other.data[i]:#04x}"
                          for i in diffs[:12])
        more = f" and {len(diffs) - 12} more" if len(diffs) > 12 else ""
        return shown + more
