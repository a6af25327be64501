// npm's Socket.IO client as the game uses it, against our server: it identifies, joins its team's
// topic, sends a line, and waits for its echo and for a push. Prints each step as a JSON line and
// exits 0 once it has both, 2 if they did not come in time.
const { io } = require('socket.io-client');

const [url, device, userId, teamId] = process.argv.slice(2);
const say = (what) => console.log(JSON.stringify(what));
// The game's address ends in the channel's path, which npm's client takes apart.
const address = new URL(url);
const socket = io(address.origin, {
  path: address.pathname, transports: ['websocket'], reconnectionDelay: 2000,
});
// The game sends every payload as one argument: a text holding compact JSON.
const emit = (event, payload) => socket.emit(event, JSON.stringify(payload));
let echoed = false;
let pushed = false;
const finishIfDone = () => {
  if (echoed && pushed) {
    socket.close();
    process.exit(0);
  }
};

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
  say({ event: 'line', reply });
  if (reply.status === 0 && reply.data.msg === 'hello from npm') echoed = true;
  finishIfDone();
});
socket.on('team_has_request_change_result', (reply) => {
  say({ event: 'push', reply });
  if (reply.data.request_type === 0) pushed = true;
  finishIfDone();
});
setTimeout(() => {
  say({ event: 'timeout' });
  process.exit(2);
}, 20000);
