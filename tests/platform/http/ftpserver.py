"""An FTP server on loopback for the tests: pyftpdlib with one user.

    ftpserver.py <root> <user> <password> <command log> [<certificate> <key>]

With a certificate and its key the server offers TLS (AUTH TLS, PROT P)
without requiring it. Prints the port it listens on, then serves until it
is killed. Every command a client sends goes to the command log, one a line
(the password as "PASS ****"), so that a test can see how the client spoke.
"""
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

root, user, password, command_log = sys.argv[1:5]
tls = sys.argv[5:7]


class RecordingHandler(TLS_FTPHandler if tls else FTPHandler):
    # A refused login answers at once: the tests try wrong passwords.
    auth_failed_timeout = 0.05

    def pre_process_command(self, line, cmd, arg):
        with open(command_log, "a", encoding="utf-8") as log:
            log.write("PASS ****\n" if cmd == "PASS" else (cmd + (" " + arg if arg else "")) + "\n")
        super().pre_process_command(line, cmd, arg)




class HandshakingDTP(TLS_DTPHandler):
    # A client may start TLS on the data connection before it names the
    # transfer (curl does); pyftpdlib would take those bytes for a hang-up.
    def readable(self):
        return self._ssl_accepting or self._ssl_want_read or super().readable()


if tls:
    RecordingHandler.certfile, RecordingHandler.keyfile = tls
    RecordingHandler.dtp_handler = HandshakingDTP
logging.basicConfig(level=logging.ERROR)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, root, perm="elradfmwMT")
RecordingHandler.authorizer = authorizer
server = FTPServer(("127.0.0.1", 0), RecordingHandler)
print(server.address[1], flush=True)
server.serve_forever()
