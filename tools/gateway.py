#!/usr/bin/env python3
"""A small game gateway for the tests and for playing online on one machine.

It listens on 127.0.0.1 (port 0 picks a free port) and writes "port N" as the first line on standard output.
Request bodies are deciphered with its own AES (Base64 of AES-128-ECB with PKCS#7 padding) under the key
from the environment variable VANTOR_GATEWAY_KEY, or from the settings file given with --settings
("application.<group>.gateway_key"). Each request is answered from the scenario and written as one JSON line
on standard output. Log records posted to /log are kept and listed by GET /sink. The gateway ends by itself
after --lifetime seconds (60 by default).

Paths: /login (the login object), /req (the batched game messages), /log (plain JSON log records).

The player (--player, a JSON object) adds its members to the login data of the answers to "login" and
"reload" (a level, items, a token of its own ...), over the defaults "id", "level" 1 and the gateway's
"refresh_token".

The scenario (--scenario, a JSON object) maps a message id to the outcomes of the requests that the id
carries (as the login, or as the first message of a batch), taken one per request; when they run out, or for
an id not named, the outcome is "ok". Outcomes:
  ok           status 200; each message answered with status 200 ("reload" as "echo_reload" with login data)
  404, 500     that HTTP status and a short text
  silence      no answer at all (the client times out)
  token:TEXT   like ok, with "refresh_token" TEXT in the answer
  1015         status 200; each message answered with status 400 and err_code 1015
  notjson      status 200 with a body that is no JSON
  nolist       status 200 with a JSON object that holds no msg_list

To play online by hand: python3 tools/gateway.py --port 8765 --lifetime 3600 --settings platform/native/desktop.properties
"""

import argparse
import base64
import binascii
import http.server
import json
import os
import secrets
import sys
import threading

from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

KEY_ENV = "VANTOR_GATEWAY_KEY"


def read_settings_key(path):
    values = {}
    with open(path, encoding="utf-8-sig") as handle:
        for line in handle:
            line = line.strip()
            if not line or line[0] in "#!" or "=" not in line:
                continue
            key, value = line.split("=", 1)
            values[key.strip()] = value.strip()
    group = "develop" if values.get("application.config-group") == "develop" else "release"
    return values.get("application.%s.gateway_key" % group, "")


def decipher(key, body):
    cipher_bytes = base64.b64decode(body, validate=True)
    decryptor = Cipher(algorithms.AES(key), modes.ECB()).decryptor()
    padded = decryptor.update(cipher_bytes) + decryptor.finalize()
    unpadder = padding.PKCS7(128).unpadder()
    return (unpadder.update(padded) + unpadder.finalize()).decode("utf-8")


class Gateway:
    def __init__(self, key, scenario, silence, player):
        self.key = key
        self.player = player
        self.scenario = {name: list(outcomes) for name, outcomes in scenario.items()}
        self.silence = silence
        self.token = "gw-" + secrets.token_hex(8)
        self.logged_in = False
        self.sink = []
        self.lock = threading.Lock()

    def next_outcome(self, message_id):
        with self.lock:
            outcomes = self.scenario.get(message_id)
            return outcomes.pop(0) if outcomes else "ok"

    def login_data(self, uuid):
        data = {"id": "player-" + (uuid or "unknown"), "level": 1, "refresh_token": self.token}
        data.update(self.player)
        return data


def emit(entry):
    sys.stdout.write(json.dumps(entry, ensure_ascii=False, separators=(",", ":")) + "\n")
    sys.stdout.flush()


class Handler(http.server.BaseHTTPRequestHandler):
    gateway = None

    def log_message(self, fmt, *args):  # the JSON lines are the log
        pass

    def reply(self, status, text, content_type="application/json"):
        data = text.encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        if self.path == "/sink":
            with self.gateway.lock:
                self.reply(200, json.dumps(self.gateway.sink, ensure_ascii=False))
            return
        self.reply(404, "not found", "text/plain")

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length).decode("utf-8", "replace")
        if self.path == "/log":
            self.take_record(body)
            return
        if self.path not in ("/login", "/req"):
            emit({"path": self.path, "error": "unknown path"})
            self.reply(404, "not found", "text/plain")
            return
        try:
            request = json.loads(decipher(self.gateway.key, body))
        except (ValueError, binascii.Error, UnicodeDecodeError) as error:
            emit({"path": self.path, "error": "body not deciphered: %s" % type(error).__name__})
            self.reply(400, "bad body", "text/plain")
            return
        if self.path == "/login":
            ids = ["login"]
        else:
            messages = request.get("msg_list", []) if isinstance(request, dict) else []
            ids = [m.get("id", "") for m in messages if isinstance(m, dict)]
        outcome = self.gateway.next_outcome(ids[0] if ids else "")
        emit({"path": self.path, "ids": ids, "request": request, "outcome": outcome})
        self.answer(outcome, request, ids)

    def take_record(self, body):
        try:
            record = json.loads(body)
        except ValueError:
            emit({"path": "/log", "error": "record is no JSON"})
            self.reply(400, "bad record", "text/plain")
            return
        with self.gateway.lock:
            self.gateway.sink.append(record)
        emit({"path": "/log", "record": record})
        self.reply(200, "{}")

    def answer(self, outcome, request, ids):
        if outcome in ("404", "500"):
            self.reply(int(outcome), "scripted " + outcome, "text/plain")
            return
        if outcome == "silence":
            threading.Event().wait(self.gateway.silence)
            self.close_connection = True
            return
        if outcome == "notjson":
            self.reply(200, "<html>the gateway is busy</html>", "text/html")
            return
        if outcome == "nolist":
            self.reply(200, json.dumps({"status": 200}))
            return
        if self.path == "/login":
            uuid = request.get("uuid", "") if isinstance(request, dict) else ""
            self.gateway.logged_in = True
            self.reply(200, json.dumps({"status": 200, "data": self.gateway.login_data(uuid)}))
            return
        results = []
        for message in request.get("msg_list", []):
            message_id = message.get("id", "")
            data = message.get("data")
            if outcome == "1015":
                results.append({"id": message_id, "status": 400, "err_code": 1015, "err_message": "data is stale"})
            elif message_id == "reload":
                uuid = data.get("uuid", "") if isinstance(data, dict) else ""
                results.append({"id": "echo_reload", "status": 200, "data": self.gateway.login_data(uuid)})
            else:
                results.append({"id": message_id, "status": 200, "data": {"echo": data}})
        answer = {"msg_list": results}
        if outcome.startswith("token:"):
            answer["refresh_token"] = outcome[len("token:"):]
        elif self.gateway.logged_in:
            answer["refresh_token"] = self.gateway.token
        self.reply(200, json.dumps(answer, ensure_ascii=False))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--lifetime", type=float, default=60.0, help="seconds before the gateway ends")
    parser.add_argument("--silence", type=float, default=30.0, help="seconds a silent answer holds the line")
    parser.add_argument("--scenario", default="{}", help="JSON object: message id -> list of outcomes")
    parser.add_argument("--settings", help="settings file holding the gateway key")
    parser.add_argument("--player", default="{}", help="JSON object: members added to the login data")
    args = parser.parse_args()

    key = os.environ.get(KEY_ENV, "")
    if not key and args.settings:
        key = read_settings_key(args.settings)
    key_bytes = key.encode("utf-8")
    if len(key_bytes) != 16:
        sys.stderr.write("gateway: the key must be 16 bytes (set %s or --settings)\n" % KEY_ENV)
        return 2
    scenario = json.loads(args.scenario)
    if not isinstance(scenario, dict):
        sys.stderr.write("gateway: the scenario must be a JSON object\n")
        return 2

    player = json.loads(args.player)
    if not isinstance(player, dict):
        sys.stderr.write("gateway: the player must be a JSON object\n")
        return 2

    Handler.gateway = Gateway(key_bytes, scenario, args.silence, player)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    server.daemon_threads = True
    timer = threading.Timer(args.lifetime, lambda: os._exit(0))
    timer.daemon = True
    timer.start()
    sys.stdout.write("port %d\n" % server.server_address[1])
    sys.stdout.flush()
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
