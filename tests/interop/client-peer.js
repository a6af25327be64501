// npm's Socket.IO client against our server: it identifies, joins its team's topic, sends a line,
// and waits for its echo and for a push. Prints each step as a JSON line and exits 0 once it has
// both, 2 if they did not come in time.
//
// TRANSPORTS is "websocket", as the game connects; "polling", long polling alone; or "default",
// npm's own choice, which starts by polling and then moves onto a WebSocket: there it must also
// hear the echo of a line sent after the move.
const { io } = require('socket.io-client');

const [url, device, userId, teamId, transports = 'websocket'] = process.argv.slice(2);
const say = (what) => console.log(JSON.stringify(what));
// The game's address ends in the channel's path, which npm's client takes apart.
const address = new URL(url);
const options = { path: address.pathname, reconnectionDelay: 2000 };
if (transports !== 'default') options.transports = [transports];
const socket = io(address.origin, options);
const transport = () => socket.io.engine.transport.name;
let movedLine = transports === 'default' ? 'after the move' : '';
socket.io.on('open', () => {
  say({ event: 'open', transport: transport() });
  socket.io.engine.on('upgrade', () => {
    say({ event: 'upgrade', transport: transport() });
    // A line a second apart, or the flood guard refuses it.
    setTimeout(() => emit('team_chat_send_message', {
      team_id: Number(teamId), request_type: -1, user_id: Number(userId), fullname: 'Anyone',
      msg: movedLine,
    }), 1100);
  });
});
// The game sends every payload as one argument: a text holding compact JSON.
const emit = (event, payload) => socket.emit(event, JSON.stringify(payload));
let echoed = false;
let pushed = false;
let done = false;
function finishIfDone() {
  if (echoed && pushed && !movedLine && !done) {
    done = true;
    socket.close();
    // Time for the goodbye to leave, which long polling sends on a request of its own.
    setTimeout(() => process.exit(0), 300);
  }
}

socket.on('connect', () => {
  emit('user_connect_socket', {
    login_type: 0, username: device, user_id: Number(userId), device_id: device,
    client_type: 'node', client_version: '4',
  });
});
socket.on('user_connect_socket_result', (reply) => {
  say({ event: 'connected', reply });
  emit('team_join_topic', { team_id: Number(teamId) });
});
socket.on('team_join_topic_result', (reply) => {
  say({ event: 'joined', reply });
  emit('team_chat_send_message', {
    team_id: Number(teamId), request_type: -1, user_id: Number(userId), fullname: 'Anyone',
    msg: 'hello from npm',
  });
});
socket.on('team_chat_send_message_result', (reply) => {
  say({ event: 'line', reply, transport: transport() });
  if (reply.status === 0 && reply.data.msg === 'hello from npm') echoed = true;
  if (reply.status === 0 && movedLine && reply.data.msg === movedLine) movedLine = '';
  finishIfDone();
});
socket.on('team_has_request_change_result', (reply) => {
  say({ event: 'push', reply, transport: transport() });
  if (reply.data.request_type === 0) pushed = true;
  finishIfDone();
});
setTimeout(() => {
  say({ event: 'timeout' });
  process.exit(2);
}, 20000);
